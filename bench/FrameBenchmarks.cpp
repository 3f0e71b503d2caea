// What every feature pays for: a dispatch on the bus, a save, and a change of state.

#include "app/Core.Profile/ProfileManager.h"
#include "bench/RunningGame.h"
#include "engine/events/EventDispatcher.h"
#include "interfaces/Core.Interface.GameState/GameStates.h"
#include "interfaces/Core.Interface.Profile/StorageProfile.h"
#include "interfaces/Game.Interface.Gateway/IGameStateGateway.h"
#include "tests/kit/Allocations.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

namespace Bench {
namespace {

using namespace Game;

// Counts the events that reach it, so that the benchmark can tell a dispatch that was heard from
// one that was not.
class Listener final : public Object {
public:
    static constexpr std::string_view PING = "Listener.PING";

    void Subscribe(Handlers& on) override { on(PING, &Listener::OnPing); }

    int Heard = 0;

private:
    void OnPing() { ++Heard; }
};

void DispatchToTen(benchmark::State& state) {
    RunningGame game;
    std::array<std::shared_ptr<Listener>, 10> listeners;
    for (std::shared_ptr<Listener>& listener : listeners) {
        listener = std::make_shared<Listener>();
        game.Get<Container>().InjectInto(*listener);
    }
    EventDispatcher& bus = game.Get<EventDispatcher>();
    std::int64_t allocations = 0;
    const Kit::AllocationCounter counter;
    for ([[maybe_unused]] const auto iteration : state) {
        // Read on both sides of the dispatch alone, so that allocations elsewhere in the loop stay
        // out of the sum.
        const std::int64_t before = counter.Count();
        bus.Dispatch(Listener::PING);
        allocations += counter.Count() - before;
    }
    // Each dispatch has to raise `Heard` by one, so a million iterations must leave a million. The
    // last of the ten stands for the rest.
    if (listeners.back()->Heard != state.iterations()) {
        state.SkipWithError("A listener missed an event");
    }
    // The total of the whole run: one allocation per dispatch would show as 1000000.
    state.counters["allocations"] = double(allocations);
}
BENCHMARK(DispatchToTen)->Iterations(1'000'000);

/// The main thread's share. 500 flags stand for all that a long career adds to a profile.
void SaveProfile(benchmark::State& state) {
    RunningGame game;
    auto& profiles = game.Get<ProfileManager>();
    for (int flag = 0; flag < 500; ++flag) {
        profiles.Get<StorageProfile>()->Set(fmt::format("Benchmark.Flag.{}", flag), flag);
    }
    for ([[maybe_unused]] const auto iteration : state) {
        // Only `Save` is timed: `Flush` runs before each one with the clock stopped, the first
        // time right after the flags are set.
        state.PauseTiming();
        profiles.Flush();
        state.ResumeTiming();
        profiles.Save();
    }
}
BENCHMARK(SaveProfile)->Iterations(200)->Unit(benchmark::kMillisecond);

/// From the map to a level and back. The heap is compared after ten trips, when the caches are full.
void Trips(benchmark::State& state) {
    RunningGame game;
    // The tasks are let go, so the wait after each is what keeps the next request from coming
    // before the state is reached.
    const auto travel = [&] {
        game.Get<IGameStateGateway>().EnterCore(0, "main", 100, "hud").Forget();
        game.WaitForState(GameStates::Core);
        game.Get<IGameStateGateway>().EnterMeta().Forget();
        game.WaitForState(GameStates::Meta);
    };
    // `uordblks` leaves out the blocks that malloc maps on their own, which are the large ones;
    // `hblkhd` adds them.
    const auto heapKiB = [] { return double(mallinfo2().uordblks + mallinfo2().hblkhd) / 1024; };
    for (int trip = 0; trip < 10; ++trip) {
        travel();
    }
    state.counters["heap_before_KiB"] = heapKiB();
    for ([[maybe_unused]] const auto iteration : state) {
        travel();
    }
    state.counters["heap_after_KiB"] = heapKiB();
    // From 50000 KiB to 51000 KiB is a growth of 2.
    state.counters["growth_pct"] = (state.counters["heap_after_KiB"] / state.counters["heap_before_KiB"] - 1) * 100;
}
BENCHMARK(Trips)->Iterations(200)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Bench
