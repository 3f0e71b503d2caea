#pragma once

#include "engine/core/Math.h"

#include <filesystem>
#include <string>
#include <variant>
#include <vector>

namespace Engine {

/// What the program says about itself.
struct ProgramInfo {
    /// Names the window, and in lower case the default data folder.
    std::string Title;
    std::string Version;
    /// What the window shows from the moment it opens until the game draws its first frame, as a phone shows its
    /// launch screen while the program loads: the colour of the game's first scene.
    Color LaunchColor = Color::Black();
    /// The folders that the game keeps in the data folder besides the persistent-data folder, each made and checked
    /// before the start.
    std::vector<std::string> Folders;
};

/// What the command line, or a test, chooses about the simulated phone.
struct HostOptions {
    /// Holds everything that is kept between runs.
    std::filesystem::path DataFolder;
    Vec2i Size{540, 960};
    std::string Language = "en";
    std::string Platform = "Android";
    bool Offline = false;
};

/// Gives the options, or else the exit code after it has printed the help, the version or what is wrong.
std::variant<HostOptions, int> ParseOptions(int argc, const char* const* argv, const ProgramInfo& program);

} // namespace Engine
