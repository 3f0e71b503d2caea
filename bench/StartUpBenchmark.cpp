// From the start of a process to its first frame: the game beside a bare SDL window with a GL context. The game's
// first frame is its launch colour, shown as soon as its window is open; the first frame that it draws, after it has
// listed its assets and started, is reported beside it. How soon a returning player can tap Play, fixed transitions
// included. The peak memory of each, and of a game that has been through the fullest level and the shop.

#include "app/Core.GameState/GameStateManager.h"
#include "bench/FrameTimes.h"
#include "bench/FullBoard.h"
#include "bench/RunningGame.h"
#include "bench/SpriteField.h"
#include "bench/StartUp.h"
#include "engine/audio/Mixer.h"
#include "interfaces/Core.Interface.GameState/GameStates.h"
#include "interfaces/Game.Interface.Bank/IBankManager.h"
#include "interfaces/Game.Interface.Gateway/IGameStateGateway.h"
#include "main/game/GameInstallers.h"

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace Bench {
namespace {

using namespace Core;
using namespace Game;

/// The process's own peak, in KiB. Not its rusage, which begins with the memory of the program that started it.
constexpr std::string_view PeakLine = "peak_kib";

void ReportPeak() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) {
            fmt::print("{} {}\n", PeakLine, std::atoll(line.c_str() + 6));
        }
    }
}

void Report(std::string_view moment) {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    fmt::print("{} {}\n", moment, std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
    std::fflush(stdout);
}

/// Frames at 60 a second on the real clock, as the player's program runs them, until `isDone`.
void RunUntil(Runtime& runtime, const std::function<bool()>& isDone, std::string_view what) {
    using Steady = std::chrono::steady_clock;
    const Steady::time_point giveUp = Steady::now() + std::chrono::seconds(60);
    for (Steady::time_point due = Steady::now(); !isDone(); std::this_thread::sleep_until(due)) {
        if (Steady::now() > giveUp) {
            throw TimeoutError("The game did not reach {} within a minute", what);
        }
        runtime.RunFrame();
        due = std::max(due + std::chrono::microseconds(16667), Steady::now());
    }
}

void RunFor(Runtime& runtime, double seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    RunUntil(runtime, [&] { return std::chrono::steady_clock::now() >= end; }, "the end of a pause");
}

bool IsIn(Runtime& runtime, std::string_view state) {
    return StateName(Service<IGameStateHolder>(runtime).CurrState()) == state &&
           !Service<GameStateManager>(runtime).IsChanging();
}

/// The shop, and then the fullest level: what a session holds at most at once.
void Tour(Runtime& runtime) {
    Service<Bank::IBankManager>(runtime).Show("benchmark", Bank::BankReason::User, std::nullopt, {});
    RunUntil(runtime, [] { return ScreenPointOf("BankWindow").has_value(); }, "the shop");
    RunFor(runtime, 3);
    Service<IGameStateGateway>(runtime).EnterCore("", "", Prolonged(*FullestShippedLevel()), "benchmark").Forget();
    RunUntil(runtime, [&] { return IsIn(runtime, GameStates::Core); }, "the level");
    RunFor(runtime, 3);
}

int RunGame(const Path& data, bool tour) {
    Log::SetPrinting(false);
    Platform platform;
    platform.DataFolder = data;
    std::filesystem::create_directories(platform.PersistentDataFolder());
    const Vec2i size(SpriteField::ScreenSize);
    auto window = std::make_unique<DesktopWindow>("", size, DesktopWindow::Kind::Offscreen);
    window->Show(GameProgram().LaunchColor);
    glFinish();
    Report("first_frame");
    Host host(std::move(platform), std::move(window));
    Mixer::Open(AudioOutput::Speakers);
    host.Start(GameInstallers());
    Runtime& runtime = host.GetRuntime();
    runtime.RunFrame();
    glFinish();
    Report("first_scene_frame");
    RunUntil(runtime, [&] { return CanTapPlay(runtime); }, "a Play that can be tapped");
    Report("play");
    if (tour) {
        Tour(runtime);
    }
    runtime.Quit();
    ReportPeak();
    return EXIT_SUCCESS;
}

/// A process started afresh: the seconds from its start to each moment that it reported, and its peak memory.
struct Started {
    std::map<std::string, double, std::less<>> Seconds;
    double PeakMiB = 0;
};

/// `bare-window`, which is built beside this program, or this program with `StartFlag` and `arguments`.
Started Start(std::vector<std::string> arguments) {
    const Path self = std::filesystem::read_symlink("/proc/self/exe");
    const std::string program = arguments.empty() ? (self.parent_path() / "bare-window").string() : self.string();
    if (!arguments.empty()) {
        arguments.insert(arguments.begin(), std::string(StartFlag));
    }
    arguments.insert(arguments.begin(), program);
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    std::array<int, 2> pipe{};
    if (pipe2(pipe.data(), O_CLOEXEC) != 0) {
        throw Error("No pipe: {}", std::strerror(errno));
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
    const auto start = std::chrono::steady_clock::now().time_since_epoch();
    pid_t child = 0;
    const int failure = posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipe[1]);
    std::string output;
    std::array<char, 4096> buffer{};
    for (ssize_t count; failure == 0 && (count = read(pipe[0], buffer.data(), buffer.size())) > 0;) {
        output.append(buffer.data(), count);
    }
    close(pipe[0]);
    int status = 0;
    if (failure != 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw Error("{} failed: {}", fmt::join(arguments, " "), output);
    }

    Started started;
    std::istringstream lines(output);
    std::string name;
    std::int64_t value = 0;
    while (lines >> name >> value) {
        if (name == PeakLine) {
            started.PeakMiB = double(value) / 1024;
        } else {
            const std::chrono::nanoseconds since = std::chrono::nanoseconds(value) - start;
            started.Seconds[name] = std::chrono::duration<double>(since).count();
        }
    }
    return started;
}

double SecondsTo(const Started& run, std::string_view moment) {
    const auto found = run.Seconds.find(moment);
    if (found == run.Seconds.end()) {
        throw StateError("The process did not report {}", moment);
    }
    return found->second;
}

/// Their median.
double Median(const std::vector<Started>& runs, std::string_view moment) {
    std::vector<double> seconds;
    for (const Started& run : runs) {
        seconds.push_back(SecondsTo(run, moment));
    }
    return Percentile(seconds, 0.5);
}

void StartUp(benchmark::State& state) {
    constexpr int Runs = 11;
    const Path data = std::filesystem::temp_directory_path() / fmt::format("tintrove-start-{}", getpid());
    std::vector<Started> bare;
    std::vector<Started> returning;
    for ([[maybe_unused]] const auto iteration : state) {
        std::filesystem::remove_all(data);
        const Started first = Start({"game", data});
        for (int run = 0; run < Runs; ++run) {
            bare.push_back(Start({}));
            returning.push_back(Start({"game", data}));
        }
        const Started toured = Start({"tour", data});
        std::filesystem::remove_all(data);

        state.counters["new_player_play_s"] = SecondsTo(first, "play");
        state.counters["peak_after_tour_MiB"] = toured.PeakMiB;
    }
    state.counters["bare_first_frame_s"] = Median(bare, "first_frame");
    state.counters["first_frame_s"] = Median(returning, "first_frame");
    state.counters["first_frame_vs_bare"] = Median(returning, "first_frame") / Median(bare, "first_frame");
    state.counters["first_scene_frame_s"] = Median(returning, "first_scene_frame");
    state.counters["play_s"] = Median(returning, "play");
    state.counters["bare_peak_MiB"] = bare.front().PeakMiB;
    state.counters["peak_over_bare_MiB"] = state.counters["peak_after_tour_MiB"] - bare.front().PeakMiB;
}
BENCHMARK(StartUp)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

int RunStartedProcess(std::span<char*> arguments) {
    const std::string_view kind = arguments.empty() ? "" : arguments[0];
    try {
        if ((kind == "game" || kind == "tour") && arguments.size() == 2) {
            return RunGame(arguments[1], kind == "tour");
        }
        fmt::print(stderr, "Usage: {0} game DIR | {0} tour DIR\n", StartFlag);
    } catch (const std::exception& error) {
        fmt::print("{}\n", error.what());
    }
    return EXIT_FAILURE;
}

} // namespace Bench
