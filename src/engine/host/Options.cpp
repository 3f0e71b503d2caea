/*
 * Turns the command line into HostOptions, or into an exit code when the program should stop at
 * once. Defaults are set first and parsing overwrites them, so an option left out keeps its
 * default.
 */
#include "engine/host/Options.h"

#include "engine/core/Text.h"

#include <CLI/CLI.hpp>

namespace Engine {
namespace {

constexpr int SmallestSide = 64;
constexpr int LargestSide = 8192;
constexpr int UsageError = 2;

Vec2i ParseSize(const std::string& text) {
    Vec2i size;
    const char* end = text.data() + text.size();
    const char* cross = std::from_chars(text.data(), end, size.x).ptr;
    // The test for the end comes first, so "540" fails without reading past the text. In "540x960"
    // the first number stops at the x, and the second must use up the rest, which rules out
    // "540x960px".
    const bool whole = cross != end && *cross == 'x' && std::from_chars(cross + 1, end, size.y).ptr == end;
    // Clamping changes a size with either side out of range, so 540x32 is refused.
    if (!whole || glm::clamp(size, SmallestSide, LargestSide) != size) {
        throw CLI::ValidationError(
            "--size", fmt::format("expected WxH, each from {} to {}, but got \"{}\"", SmallestSide, LargestSide, text));
    }
    return size;
}

std::string_view Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::filesystem::path DefaultDataFolder(const ProgramInfo& program) {
    const std::filesystem::path shared = Environment("XDG_DATA_HOME");
    const std::filesystem::path home = Environment("HOME");
    // An unset variable gives an empty path, which is not absolute, so it falls back to the home
    // folder just as a relative one does.
    return (shared.is_absolute() ? shared : home / ".local/share") / ToLower(program.Title);
}

} // namespace

std::variant<HostOptions, int> ParseOptions(int argc, const char* const* argv, const ProgramInfo& program) {
    HostOptions options;
    std::string dataFolder = DefaultDataFolder(program);
    CLI::App app(program.Title);
    app.set_version_flag("--version", fmt::format("{} {}", program.Title, program.Version));
    app.add_option("--data-dir", dataFolder, "Where saves and preferences are kept")
        ->type_name("DIR")
        ->capture_default_str();
    // The callback runs inside parse, so an error from ParseSize reaches the handler below like
    // any other usage error.
    app.add_option_function<std::string>(
           "--size", [&](const std::string& text) { options.Size = ParseSize(text); }, "The screen's size in pixels")
        ->type_name("WxH")
        ->default_str(fmt::format("{}x{}", options.Size.x, options.Size.y));
    app.add_option("--language", options.Language, "The device's language")->type_name("CODE")->capture_default_str();
    app.add_option("--platform", options.Platform, "The platform that the game is told it runs on")
        ->type_name("NAME")
        ->capture_default_str();
    app.add_flag("--offline", options.Offline, "Behave as a device without a network");
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& request) {
        return app.exit(request);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "{} (see --help)\n", error.what());
        return UsageError;
    }
    options.DataFolder = dataFolder;
    return options;
}

} // namespace Engine
