/*
 * Checks the level files named on the command line one after another and prints a verdict for
 * each, with the moves of the solution on request. One session supplies the rules for the whole
 * run, and the exit code tells whether every file was sound.
 */
#include "tools/level-check/solver/Check.h"
#include "tools/level-check/solver/RulesSession.h"

#include <CLI/CLI.hpp>

namespace {

using namespace LevelCheck;

/// Far more than any level takes, and little enough to hold: what is larger is no level.
constexpr std::uintmax_t LargestLevel = 1 << 20;

Verdict CheckFile(const std::string& file, const RulesSession& session, SearchBounds bounds) {
    try {
        return Check(Engine::FileSystem().Read(file, LargestLevel), session.Config(), bounds);
    } catch (const Engine::FileError& error) {
        // A file that cannot be read gets a verdict like any other, so the files after it are
        // still checked.
        return {.Text = error.what()};
    }
}

} // namespace

int main(int argc, char** argv) try {
    std::vector<std::string> files;
    bool printMoves = false;
    SearchBounds bounds;

    CLI::App app("Checks level files, and solves them with the game's own rules.", "level-check");
    app.add_option("FILE", files, "Level files")->required();
    app.add_flag("--moves", printMoves, "Print each move as the cells that the pointer passes");
    app.add_option("--bound", bounds.Guided, "Arrangements to try for one block before giving up")
        ->capture_default_str();
    CLI11_PARSE(app, argc, argv);
    // A low --bound caps the exact search too: 1000 makes both 1000, while 5000000 leaves the
    // exact bound at its default.
    bounds.Exact = std::min(bounds.Exact, bounds.Guided);

    const RulesSession session;
    bool allSound = true;
    for (const std::string& file : files) {
        const Verdict verdict = CheckFile(file, session, bounds);
        allSound &= verdict.IsSound;
        fmt::print("{}: {}\n", file, verdict.Text);
        if (printMoves) {
            for (const Move& move : verdict.Moves) {
                fmt::print("  {}\n", ToString(move));
            }
        }
    }
    return allSound ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    fmt::print(stderr, "level-check: {}\n", error.what());
    return EXIT_FAILURE;
}
