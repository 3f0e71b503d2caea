// A regular push of the profile to the cloud, in the real game on the map: how long the main thread is held by it,
// from the push until the cloud's answer has been taken in, beyond what the same frames take without a push.

#include "bench/FrameTimes.h"
#include "bench/RunningGame.h"
#include "interfaces/Core.Interface.Profile/IProfileManager.h"
#include "liveops/Core.Profile.Sync/SyncManager.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace Bench {
namespace {

template <class Work>
double WallSeconds(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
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
        std::vector<double> idle;
        for (int frame = 0; frame < 10; ++frame) {
            idle.push_back(WallSeconds([&] { game.Frame(); }));
        }
        const double baseline = Percentile(idle, 0.5);

        const std::int64_t saveID = profiles.SaveID();
        const double call = WallSeconds([&] { sync.Push(); });
        double total = call;
        double longest = call;
        // Until the answer has come, and two frames more for what it sets off.
        for (int frame = 0, after = 0; after < 2; ++frame) {
            if (frame > 600) {
                state.SkipWithError("The cloud did not take the push");
                return;
            }
            after += profiles.SaveID() != saveID;
            const double extra = WallSeconds([&] { game.Frame(); }) - baseline;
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
BENCHMARK(Push)->Iterations(100)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Bench
