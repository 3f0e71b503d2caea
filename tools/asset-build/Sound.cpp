#include "Sound.h"

#include "Wave.h"

#include <fmt/format.h>
#include <glib.h>
#include <optional>
#include <regex>
#include <sstream>

namespace AssetBuild {
namespace {

constexpr double DefaultLevel = -18;

/// A file that is removed with its owner.
struct Scratch {
    Path File;
    ~Scratch() {
        std::error_code ignored;
        std::filesystem::remove(File, ignored);
    }
};

/// Runs a program without a shell and returns what it printed. A failure is blamed on `line` of `source`.
std::string Run(std::vector<std::string> command, const Path& source, size_t line) {
    std::vector<char*> arguments;
    for (std::string& word : command) {
        arguments.push_back(word.data());
    }
    arguments.push_back(nullptr);
    g_autofree char* output = nullptr;
    g_autofree char* complaints = nullptr;
    g_autoptr(GError) error = nullptr;
    int status = 0;
    if (!g_spawn_sync(nullptr, arguments.data(), nullptr, G_SPAWN_SEARCH_PATH, nullptr, nullptr, &output, &complaints,
                      &status, &error)) {
        throw SourceError(source, line, error->message);
    }
    if (status != 0) {
        throw SourceError(source, line, fmt::format("{} failed: {}{}", command[0], output, complaints));
    }
    return output;
}

/// The number of a comment such as "% loop: 32".
std::optional<double> Setting(const std::string& text, const std::string& name) {
    std::smatch match;
    if (!std::regex_search(text, match, std::regex("[%#] " + name + R"(: (-?\d+(\.\d+)?))"))) {
        return std::nullopt;
    }
    return std::stod(match[1]);
}

Wave PlayScore(const Path& score, const Path& soundFont, const Path& output) {
    const Scratch midi{output.string() + ".mid"};
    const Scratch wave{output.string() + ".wav"};
    // abc2midi reports a wrong note or a bar of the wrong length, and then succeeds.
    const std::string report = Run({"abc2midi", score, "-o", midi.File}, score, 1);
    if (std::smatch match; std::regex_search(report, match, std::regex(R"(in line-char (\d+)-\d+ : (.*))"))) {
        throw SourceError(score, std::stoul(match[1]), match.str(2));
    }
    // Loading samples on demand saves decoding the whole sound font for every score.
    Run({"fluidsynth", "-niq", "-o", "synth.dynamic-sample-loading=1", "-o", "synth.default-soundfont=", "-C0", "-r",
         fmt::to_string(Wave::Rate), "-O", "float", "-F", wave.File, soundFont, midi.File},
        score, 1);
    return Wave::Read(wave.File);
}

/// Each line is a chain of sox effects that makes one layer.
Wave MixRecipe(const Path& recipe, const Path& output) {
    const Scratch wave{output.string() + ".wav"};
    Wave mix;
    std::istringstream lines(ReadText(recipe));
    size_t number = 1;
    for (std::string line; std::getline(lines, line); ++number) {
        if (line.empty() || line.starts_with('#')) {
            continue;
        }
        std::vector<std::string> command{"sox", "-R", "-r", fmt::to_string(Wave::Rate), "-c1", "-n", wave.File};
        std::istringstream words(line);
        command.insert(command.end(), std::istream_iterator<std::string>(words), {});
        if (!std::regex_search(line, std::regex(R"(^synth 0*\.?0*[1-9])"))) {
            throw SourceError(recipe, number, "a layer starts with \"synth\" and its length, or it would never end");
        }
        Run(command, recipe, number);
        mix.Mix(Wave::Read(wave.File));
    }
    return mix;
}

} // namespace

void BuildSound(const Path& source, const Path& soundFont, const Path& output) {
    const std::string text = ReadText(source);
    std::filesystem::create_directories(output.parent_path());
    Wave wave = source.extension() == ".abc" ? PlayScore(source, soundFont, output) : MixRecipe(source, output);
    if (wave.Peak() < 1e-4F) {
        throw SourceError(source, 1, "the sound is silent");
    }
    if (const double loop = Setting(text, "loop").value_or(0); loop > 0) {
        wave.FoldIntoLoop(loop);
    } else {
        wave.TrimTail();
    }
    wave.Level(Setting(text, "level").value_or(DefaultLevel));
    wave.WriteOgg(output);
}

} // namespace AssetBuild
