/*
 * Shows the sold find with a counter at zero, then runs the counter up to the reward once the
 * screen is open.
 */
#include "meta/Game.Auction/UI/AppraiserRewardScreen.h"

namespace Game::Auction {

void AppraiserRewardScreen::Describe(Fields& field) {
    field("_itemView", _itemView);
    field("_rewardPrice", _rewardPrice);
    field("_rewardItemView", _rewardItemView);
    Super::Describe(field);
}

Task<> AppraiserRewardScreen::ShowInitiation(CancellationToken token) {
    // A duration of 0 sets the counter at once, so no other figure shows during the opening.
    _rewardPrice->Animate(0, 0);
    return WhenAll({Super::ShowInitiation(token), _itemView->Initialize(Model().ItemReference),
                    _rewardItemView->Initialize(Model().RewardItem)});
}

Task<> AppraiserRewardScreen::ShowCompletion(CancellationToken token) {
    co_await Super::ShowCompletion(token);
    // Not awaited, so the screen counts as shown without waiting for the animation.
    CountUp(token).Forget();
}

Task<> AppraiserRewardScreen::CountUp(CancellationToken token) {
    co_await Delay(0.1, token);
    _rewardPrice->Animate(Model().RewardAmount, 0.6f);
}

} // namespace Game::Auction
