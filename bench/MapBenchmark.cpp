// The real game's map in its busiest district: the main thread's work for a frame, short of the GL calls.

#include "bench/RunningGame.h"
#include "interfaces/Core.Interface.GameState/GameStates.h"
#include "interfaces/Game.Interface.Gateway/IGameStateGateway.h"
#include "meta/Game.Progression/ProgressionProfile.h"
#include "meta/Game.Saga/View/SagaViewManager.h"

#include <benchmark/benchmark.h>

namespace Bench {
namespace {

using namespace Game;

void Map(benchmark::State& state) {
    RunningGame game;
    game.Get<IProfileManager>().Get<Progression::ProgressionProfile>()->SetLevelGlobalID(50);
    game.Get<IProfileManager>().Get<Saga::SagaProfile>()->SetBiomeIndex(3);
    game.Get<IGameStateGateway>().EnterMeta().Forget();
    game.WaitForState(GameStates::Meta);
    game.Run(180);
    if (game.Get<Saga::SagaViewManager>().UpgradeWidgets().empty()) {
        state.SkipWithError("The map was not built anew");
    }

    int drawCalls = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        drawCalls = std::max(drawCalls, game.Frame().DrawCalls);
    }
    state.counters["draw_calls"] = drawCalls;
}
BENCHMARK(Map)->Iterations(1200)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Bench
