// The real game's map in its busiest district, and its shop: the main thread's work for a frame, short of the GL
// calls, and the whole frame.

#include "bench/SceneFrames.h"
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
    MeasureFrames(state, game, [](int) {});
}
BENCHMARK(Map)->Iterations(1200)->Unit(benchmark::kMicrosecond);

/// A new player's shop, which the map's bottom menu opens.
void Shop(benchmark::State& state) {
    RunningGame game;
    game.Tap("BankTab");
    game.Run(180);
    if (!ScreenPointOf("BankWindow")) {
        state.SkipWithError("The shop did not open");
    }
    MeasureFrames(state, game, [](int) {});
}
BENCHMARK(Shop)->Iterations(1200)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Bench
