// A regular push of the profile to the cloud, in the real game on the map: how long the main thread is held by it,
// from the push until the cloud's answer has been taken in, beyond what the same frames take without a push. The
// frames come at 60 a second, as on a phone, so that a disk that works meanwhile takes a frame or two, not hundreds.

#include "bench/FrameTimes.h"
#include "bench/RunningGame.h"
#include "interfaces/Core.Interface.Profile/IProfileManager.h"
#include "liveops/Core.Profile.Sync/SyncManager.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <numeric>
#include <thread>

namespace Bench {
namespace {

using Steady = std::chrono::steady_clock;

template <class Work>
double WallSeconds(Work&& work) {
    const auto start = Steady::now();
    work();
    return std::chrono::duration<double>(Steady::now() - start).count();
}

/// One frame, begun a sixtieth of a second after the last.
double PacedFrame(RunningGame& game, Steady::time_point& due) {
    std::this_thread::sleep_until(due);
    due = std::max(due + std::chrono::microseconds(16'667), Steady::now());
    return WallSeconds([&] { game.Frame(); });
}

void Push(benchmark::State& state) {
    RunningGame game;
    auto& sync = game.Get<Core::Sync::SyncManager>();
    auto& profiles = game.Get<Core::IProfileManager>();
    // Past the hold-off that follows the start's load, so that each push leaves at once.
    game.Jump(double(Core::Sync::SyncManager::TIMEOUT) / 1000 + 1);

    std::vector<double> totals;
    std::vector<double> calls;
    std::vector<double> worst;
    for (auto _ : state) {
        // Whatever the last push left to the disk is done with.
        game.Run(30);
        Steady::time_point due = Steady::now();
        std::vector<double> idle;
        for (int frame = 0; frame < 30; ++frame) {
            idle.push_back(PacedFrame(game, due));
        }
        // The mean, so that what the machine's other work adds to frames weighs alike on both sides.
        const double baseline = std::accumulate(idle.begin(), idle.end(), 0.0) / double(idle.size());

        const std::int64_t saveID = profiles.SaveID();
        const double call = WallSeconds([&] { sync.Push(); });
        double total = call;
        double longest = call;
        // Until the answer has come, and two frames more for what it sets off.
        for (int frame = 0, after = 0; after < 2; ++frame) {
            if (frame > 3000) {
                state.SkipWithError("The cloud did not take the push");
                return;
            }
            after += profiles.SaveID() != saveID;
            const double extra = PacedFrame(game, due) - baseline;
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

} // namespace
} // namespace Bench
