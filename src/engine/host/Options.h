#pragma once

#include "engine/core/Math.h"

#include <filesystem>
#include <optional>
#include <string>

namespace Engine {

/// What the program says about itself.
struct ProgramInfo {
    /// Names the window, and in lower case the default data folder.
    std::string title;
    std::string version;
};

/// What the command line, or a test, chooses about the simulated phone.
struct HostOptions {
    /// Holds everything that is kept between runs.
    std::filesystem::path dataDirectory;
    Vec2i size{540, 960};
    std::string language = "en";
    std::string platform = "Android";
    bool offline = false;
};

/// Gives the options, or else the exit code after it has printed the help, the version or what is wrong.
std::variant<HostOptions, int> ParseOptions(int argc, const char* const* argv, const ProgramInfo& program);

} // namespace Engine
