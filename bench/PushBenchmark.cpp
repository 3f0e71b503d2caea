// Pushes of the profile to the cloud, in the real game on the map. A regular push: how long the main thread is held by
// it, from the push until the cloud's answer has been taken in, beyond what the same frames take without a push. The
// frames come at 60 a second, as on a phone, so that a disk that works meanwhile takes a frame or two, not hundreds.
// And the push as the game goes into the background, which must be on its way before the pause returns.

#include "bench/FrameTimes.h"
#include "bench/RunningGame.h"
#include "engine/platform/Application.h"
#include "foundation/Core.Json/Json.h"
#include "interfaces/Core.Interface.Profile/IProfileManager.h"
#include "liveops/Core.Profile.Sync/SyncManager.h"
#include "standins/LiveOps/LiveOpsStandIn.h"

#include <benchmark/benchmark.h>

#include <time.h>

#include <chrono>
#include <cmath>
#include <numeric>
#include <thread>

namespace Bench {
namespace {

using Steady = std::chrono::steady_clock;

/// The main thread's time, on the wall and its own processor time. A wait for the disk shows only on the wall.
struct Spent {
    double Wall = 0;
    double Processor = 0;

    Spent operator-(const Spent& other) const { return {Wall - other.Wall, Processor - other.Processor}; }
    Spent& operator+=(const Spent& other) {
        Wall += other.Wall;
        Processor += other.Processor;
        return *this;
    }
};

Spent Now() {
    timespec processor{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &processor);
    return {std::chrono::duration<double>(Steady::now().time_since_epoch()).count(),
            double(processor.tv_sec) + double(processor.tv_nsec) * 1e-9};
}

template <class Work>
Spent Measure(Work&& work) {
    const Spent start = Now();
    work();
    return Now() - start;
}

/// One frame, begun a sixtieth of a second after the last.
Spent PacedFrame(RunningGame& game, Steady::time_point& due) {
    std::this_thread::sleep_until(due);
    due = std::max(due + std::chrono::microseconds(16'667), Steady::now());
    return Measure([&] { game.Frame(); });
}

/// The game on the map, past the hold-off that follows the start's load, so that each push leaves at once.
struct PushingGame {
    RunningGame Game;
    Core::Sync::SyncManager& Sync = Game.Get<Core::Sync::SyncManager>();
    Core::IProfileManager& Profiles = Game.Get<Core::IProfileManager>();

    PushingGame() { Game.Jump(double(Core::Sync::SyncManager::TIMEOUT) / 1000 + 1); }
};

void Push(benchmark::State& state) {
    PushingGame pushing;
    auto& [game, sync, profiles] = pushing;

    std::vector<double> totals;
    std::vector<double> calls;
    std::vector<double> worst;
    for (auto _ : state) {
        // Whatever the last push left to the disk is done with.
        game.Run(30);
        Steady::time_point due = Steady::now();
        std::vector<double> idle;
        for (int frame = 0; frame < 30; ++frame) {
            idle.push_back(PacedFrame(game, due).Wall);
        }
        // The mean, so that what the machine's other work adds to frames weighs alike on both sides.
        const double baseline = std::accumulate(idle.begin(), idle.end(), 0.0) / double(idle.size());

        const std::int64_t saveID = profiles.SaveID();
        const double call = Measure([&] { sync.Push(); }).Wall;
        double total = call;
        double longest = call;
        // Until the answer has come, and two frames more for what it sets off.
        for (int frame = 0, after = 0; after < 2; ++frame) {
            if (frame > 3000) {
                state.SkipWithError("The cloud did not take the push");
                return;
            }
            after += profiles.SaveID() != saveID;
            const double extra = PacedFrame(game, due).Wall - baseline;
            total += extra;
            longest = std::max(longest, extra);
        }
        totals.push_back(total);
        calls.push_back(call);
        worst.push_back(longest);
    }
    state.counters["push_us"] = Percentile(totals, 0.5) * 1e6;
    state.counters["push_p90_us"] = Percentile(totals, 0.9) * 1e6;
    state.counters["call_us"] = Percentile(calls, 0.5) * 1e6;
    state.counters["worst_frame_us"] = Percentile(worst, 0.5) * 1e6;
}
BENCHMARK(Push)->Iterations(40)->Unit(benchmark::kMillisecond);

/// As `<name>_us`, the median, and `<name>_mean_us` with `<name>_se_us`, the mean and its standard error.
void ReportSpread(benchmark::State& state, const std::string& name, const std::vector<double>& values) {
    const double mean = std::accumulate(values.begin(), values.end(), 0.0) / double(values.size());
    double squares = 0;
    for (const double value : values) {
        squares += (value - mean) * (value - mean);
    }
    const double error = std::sqrt(squares / double(values.size() - 1) / double(values.size()));
    state.counters[name + "_us"] = Percentile(values, 0.5) * 1e6;
    state.counters[name + "_mean_us"] = mean * 1e6;
    state.counters[name + "_se_us"] = error * 1e6;
}

/// Frames at 60 a second over which a regular push is summed at least.
constexpr int PushFrames = 60;

/// The whole regular push, from the call until its answer has been taken in, summed over its frames, beside as many
/// frames with no push, the two taking turns in either order. Each pair's difference is the push's own cost; what the
/// machine's other work adds falls alike on both sides, and the many pairs give its spread.
void PushOverItsFrames(benchmark::State& state) {
    PushingGame pushing;
    auto& [game, sync, profiles] = pushing;

    std::vector<double> wall;
    std::vector<double> processor;
    std::vector<double> frames;
    int pair = 0;
    for (auto _ : state) {
        game.Run(30);
        Spent pushed;
        Spent idle;
        int idleFrames = 0;
        const auto idleLeg = [&](int count) {
            Steady::time_point due = Steady::now();
            for (int frame = 0; frame < count; ++frame) {
                idle += PacedFrame(game, due);
            }
            idleFrames += count;
        };
        const bool idleFirst = pair++ % 2 == 1;
        if (idleFirst) {
            idleLeg(PushFrames);
        }
        // At least as many frames as the other leg, and on until the answer has come and two frames more have taken
        // in what it set off.
        Steady::time_point due = Steady::now();
        const std::int64_t saveID = profiles.SaveID();
        pushed = Measure([&] { sync.Push(); });
        int pushFrames = 0;
        for (int after = 0; pushFrames < PushFrames || after < 2; ++pushFrames) {
            if (pushFrames > 3000) {
                state.SkipWithError("The cloud did not take the push");
                return;
            }
            after += profiles.SaveID() != saveID;
            pushed += PacedFrame(game, due);
        }
        idleLeg(pushFrames - idleFrames);
        wall.push_back(pushed.Wall - idle.Wall);
        processor.push_back(pushed.Processor - idle.Processor);
        frames.push_back(pushFrames);
    }
    ReportSpread(state, "push_wall", wall);
    ReportSpread(state, "push_processor", processor);
    state.counters["frames"] = Percentile(frames, 0.5);
    // A push turns the profile into text three times: for the disk, for the cloud, and for the disk again once the
    // cloud has taken it.
    std::vector<double> text;
    for (int turn = 0; turn < 50; ++turn) {
        text.push_back(
            Measure([&] { benchmark::DoNotOptimize(Core::Json::Serialize(*profiles.GetProfile())); }).Processor);
    }
    state.counters["profile_text_us"] = Percentile(text, 0.5) * 1e6;
    // The stand-in keeps the cloud's copy in its store on the main thread, where a real backend would send it.
    auto& backend = game.Get<StandIns::LiveOpsStandIn>();
    const Core::LiveOps::CloudRecord stored = *backend.Stored("Profile", "Data");
    std::vector<double> store;
    for (int turn = 0; turn < 50; ++turn) {
        const Spent spent = Measure([&] { backend.Overwrite("Bench", "Data", stored); });
        store.push_back(spent.Processor);
    }
    state.counters["standin_store_us"] = Percentile(store, 0.5) * 1e6;
}
BENCHMARK(PushOverItsFrames)->Iterations(150)->Unit(benchmark::kMillisecond);

/// The game as it goes into the background, which pushes the profile: how long the main thread is held before the
/// pause returns, since on a phone nothing may follow it. Beside it, in turns, the same pause with no network, where
/// nothing is pushed nor written.
void PushOnPause(benchmark::State& state) {
    RunningGame game;
    auto& profiles = game.Get<Core::IProfileManager>();
    auto& application = Engine::Application::Current();
    auto& platform = Engine::Platform::Current();

    std::vector<double> online;
    std::vector<double> offline;
    for (auto _ : state) {
        for (const bool reachable : {true, false}) {
            game.Run(30);
            platform.IsReachable = reachable;
            const std::int64_t saveID = profiles.SaveID();
            const Spent pause = Measure([&] { application.ReportPaused(true); });
            application.ReportPaused(false);
            (reachable ? online : offline).push_back(pause.Wall);
            for (int frame = 0; reachable && profiles.SaveID() == saveID; ++frame) {
                if (frame > 3000) {
                    state.SkipWithError("The cloud did not take the push");
                    return;
                }
                game.Frame();
            }
            platform.IsReachable = true;
        }
    }
    ReportSpread(state, "pause", online);
    ReportSpread(state, "pause_offline", offline);
    state.counters["pause_p90_us"] = Percentile(online, 0.9) * 1e6;
}
BENCHMARK(PushOnPause)->Iterations(60)->Unit(benchmark::kMillisecond);

/// A phone's flash, on which each sync of a file to the disk takes 15 ms.
class PhoneFlash final : public Engine::FileSystem {
    bool Flush(int descriptor) override {
        std::this_thread::sleep_for(std::chrono::milliseconds(15));
        return FileSystem::Flush(descriptor);
    }
};

/// Frames until `done`, for at most half a minute on the wall: on a busy machine the writers' threads may take longer
/// than thousands of frames.
template <class Done>
bool RunUntil(RunningGame& game, Done&& done) {
    const Steady::time_point end = Steady::now() + std::chrono::seconds(30);
    while (!done()) {
        if (Steady::now() > end) {
            return false;
        }
        game.Frame();
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    return true;
}

/// The pause after a push whose answer was lost, on a phone's flash: its push loads first, and that load answers once
/// the game is back in play. The frames from the pause until the push's answer has been taken in: the longest of them
/// beyond the frames before the pause, and their sum beyond as many of those.
void PushOnPauseThatLoadsFirst(benchmark::State& state) {
    RunningGame game(std::make_shared<PhoneFlash>());
    game.Jump(double(Core::Sync::SyncManager::TIMEOUT) / 1000 + 1);
    auto& sync = game.Get<Core::Sync::SyncManager>();
    auto& profiles = game.Get<Core::IProfileManager>();
    auto& backend = game.Get<StandIns::LiveOpsStandIn>();
    auto& application = Engine::Application::Current();
    const auto version = [&] {
        return backend.Stored("Profile", "Data").value_or(Core::LiveOps::CloudRecord()).Version;
    };

    std::vector<double> worst;
    std::vector<double> totals;
    for (auto _ : state) {
        // The cloud takes a push, and its answer is an error: the next push loads first.
        backend.TimesOut = true;
        const int lost = version() + 1;
        sync.ForcePush();
        if (!RunUntil(game, [&] { return version() >= lost; })) {
            state.SkipWithError("The cloud did not take the push");
            return;
        }
        game.Run(30);
        backend.TimesOut = false;

        Steady::time_point due = Steady::now();
        std::vector<double> idle;
        for (int frame = 0; frame < 30; ++frame) {
            idle.push_back(PacedFrame(game, due).Wall);
        }
        const double baseline = std::accumulate(idle.begin(), idle.end(), 0.0) / double(idle.size());

        const double pause = Measure([&] {
                                 application.ReportPaused(true);
                                 application.ReportPaused(false);
                             }).Wall;
        double longest = 0;
        double total = pause;
        const Steady::time_point end = Steady::now() + std::chrono::seconds(30);
        for (int after = 0; after < 2;) {
            if (Steady::now() > end) {
                state.SkipWithError("The cloud did not take the pause's push");
                return;
            }
            after += profiles.SaveID() > lost;
            const double extra = PacedFrame(game, due).Wall - baseline;
            longest = std::max(longest, extra);
            total += extra;
        }
        worst.push_back(longest);
        totals.push_back(total);
    }
    state.counters["worst_frame_us"] = Percentile(worst, 0.5) * 1e6;
    state.counters["worst_frame_p90_us"] = Percentile(worst, 0.9) * 1e6;
    state.counters["total_us"] = Percentile(totals, 0.5) * 1e6;
}
BENCHMARK(PushOnPauseThatLoadsFirst)->Iterations(30)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Bench
