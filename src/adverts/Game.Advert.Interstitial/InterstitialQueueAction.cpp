/*
 * Plays one advert from the queue: waits for won items to land, makes sure that the placement is
 * still ready, shows the announcement if there is one, then the advert, and then grants the
 * reward. Execute does the waiting and the check; Play does the rest, with one list of entries for
 * both the screen and the grant.
 */
#include "adverts/Game.Advert.Interstitial/InterstitialQueueAction.h"

#include "adverts/Core.Advert/AdvertReward.h"
#include "adverts/Game.Advert.Interstitial/InterstitialScreen.h"

namespace Game::Interstitial {

void InterstitialQueueAction::Inject(Injector& in) {
    in(_windowManager);
    in(_rewardManager);
    in.Optional(_flights);
}

Task<> InterstitialQueueAction::Execute(CancellationToken token) {
    // What was just won lands before the advert covers its counter.
    if (_flights) {
        co_await _flights->Landed(token);
    }
    if (!_placement || !_placement->IsReady()) {
        throw Cancelled("Placement is no longer ready!");
    }
    // The shared pointer keeps the placement alive across the waits in Play, which holds a
    // reference to its config.
    co_await SuppressCancellation(Play(_placement.Lock(), token));
}

Task<> InterstitialQueueAction::Play(std::shared_ptr<InterstitialPlacement> placement, CancellationToken token) {
    const InterstitialPlacementConfig& config = placement->Config();
    const auto entries = config.Reward ? config.Reward->Entries() : Rewards::Reward::EntryList();
    if (config.InterstitialScreen) {
        const auto screen = _windowManager->Show<InterstitialScreenModel>(entries, config.InterstitialTimeout,
                                                                          config.InterstitialScreen.Guid());
        co_await screen->HideInitiation();
    }

    placement->Display(Advert::AdvertStatus::Ready);
    // An unset reward gives an empty list, so the grant below is reached only with a reward that
    // is set.
    if (co_await placement->Watch() == Advert::AdvertResult::Success && !entries.empty()) {
        const Rewards::RewardModel reward(PayloadGenerator::Generate(), config.Reward, "inter");
        co_await WithCancellation(Advert::GrantBehindScreen(*_rewardManager, reward)->HideCompletion(), token);
    }
}

} // namespace Game::Interstitial
