#pragma once

#include "engine/host/Options.h"
#include "engine/runtime/Runtime.h"

namespace Engine {

/// All that `main` does: reads the command line, opens the window, and plays the game that the installers make up.
/// Gives the exit code; whatever keeps the game from starting is one line on standard error, and the same text in a
/// message box on the display.
int RunProgram(int argc, const char* const* argv, const ProgramInfo& program, const Runtime::Installers& game);

/// Opens a web or mail address in the desktop's own program; any other, such as a local file, is refused.
void OpenUrl(const std::string& url);

} // namespace Engine
