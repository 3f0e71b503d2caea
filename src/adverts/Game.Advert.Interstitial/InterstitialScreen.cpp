/*
 * Opens with the list of rewards, or with its container hidden if there are none, and closes
 * itself once its timeout has run out.
 */
#include "adverts/Game.Advert.Interstitial/InterstitialScreen.h"

namespace Game::Interstitial {

void InterstitialScreen::Describe(Fields& field) {
    field("_rewardContainer", _rewardContainer);
    field("_rewardList", _rewardList);
    Super::Describe(field);
}

Task<> InterstitialScreen::ShowInitiation(CancellationToken token) {
    co_await Super::ShowInitiation(token);
    _rewardContainer->SetActive(!Model().Rewards.empty());
    if (!Model().Rewards.empty()) {
        co_await _rewardList->Spawn(Model().Rewards, token);
    }
}

Task<> InterstitialScreen::ShowCompletion(CancellationToken token) {
    co_await Super::ShowCompletion(token);
    // Not awaited, so that the showing completes at once and not only after the timeout.
    HideLater().Forget();
}

Task<> InterstitialScreen::HideLater() {
    // With 0 or less it hides as soon as it is shown.
    if (Model().Timeout > 0) {
        co_await Delay(Model().Timeout, Model().Token());
    }
    co_await Hide();
}

} // namespace Game::Interstitial
