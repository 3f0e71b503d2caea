/*
 * Plays the end of a biome as one sequence: the finishing view, the reward if there is one, the
 * transition, the map, and then the new biome. Each step is awaited before the next, apart from
 * the transition window, which stays up while the map opens beneath it.
 */
#include "meta/Game.Saga/BiomeFinishQueueAction.h"

#include "meta/Game.Saga/Map/MapWindow.h"
#include "meta/Game.Saga/View/SagaTransitionWindow.h"

namespace Game::Saga {

namespace {

// Seconds. The map opens while the transition still covers the screen.
constexpr double PauseAfterReward = 0.6;
constexpr float TransitionOnScreen = 1.9f;
// Must stay below TransitionOnScreen: 1.9 less 1.5 leaves 0.4 seconds of cover for the map to
// open.
constexpr double TransitionBeforeMap = 1.5;

} // namespace

void BiomeFinishQueueAction::Inject(Injector& in) {
    in(_viewManager);
    in(_rewardManager);
    in(_dispatcher);
    in(_sagaManager);
    in(_sagaSettings);
    in(_windowManager);
    // May be absent, which is why Execute tests it before waiting for it.
    in.Optional(_flights);
}

Task<> BiomeFinishQueueAction::Execute(CancellationToken token) {
    if (token.IsCancelled()) {
        co_return;
    }
    co_await _viewManager->FinishBiome(_biomeSettings);
    if (_reward) {
        co_await ShowReward(token);
        co_await Delay(PauseAfterReward, token);
    }
    // What the reward brought lands on its counters before the curtain covers them.
    if (_flights) {
        co_await _flights->Landed(token);
    }

    _windowManager->Show<SagaTransitionWindowModel>(TransitionOnScreen);
    co_await Delay(TransitionBeforeMap, token);
    co_await _windowManager->Show<MapWindowModel>(_sagaSettings, !_lastBiomeCompleted, _lastBiomeCompleted)
        ->ShowCompletion();

    // After the last biome there is no COMPLETED event, and the map is told so by its two flags.
    if (!_lastBiomeCompleted) {
        _dispatcher->Dispatch(BiomeEvent(BiomeEvent::COMPLETED, _sagaManager->Biome()));
    }
    co_await _viewManager->CreateNewBiome();
}

// Needs a reward; Execute tests for one before the call.
Task<> BiomeFinishQueueAction::ShowReward(CancellationToken token) {
    const auto screen = std::make_shared<Rewards::RewardScreenModel>(_reward->Rewards);
    screen->Header = "rewardScreen.header";
    screen->Notice = "meta.main.townname.reward";
    screen->Footer = "rewardScreen.action";
    // The texts are set before this, as the screen is handed over here.
    _rewardManager->Apply(*_reward, screen);
    return WithCancellation(screen->HideCompletion(), token);
}

} // namespace Game::Saga
