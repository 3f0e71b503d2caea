/*
 * Pairs the outcome of a finished sale with the screen that presents it. TradeController::Claim
 * builds the model and waits for the screen to finish hiding before it grants the reward, so the
 * screen itself grants nothing.
 */
#pragma once

#include "economy/Core.Items.UI/ItemView.h"
#include "ui/Core.Localization/LocalizationModule.h"
#include "ui/Core.UI/Controls/BurstAnimator.h"
#include "ui/Core.UI/Windows/Window.h"
#include "ui/Core.UI/Windows/WindowModel.h"

namespace Game::Auction {

class AppraiserRewardScreenModel final : public UI::WindowModel {
public:
    AppraiserRewardScreenModel(Items::ItemReference sold, int rewardAmount, Items::ItemReference rewardItem)
        : WindowModel("templates/auction/AppraiserRewardScreen", UI::UILayer::Overlay),
          ItemReference(std::move(sold)),
          RewardAmount(rewardAmount),
          RewardItem(std::move(rewardItem)) {}

    const Items::ItemReference ItemReference;
    // The amount already worked out for the sale, and the figure at which the counter stops.
    const int RewardAmount;
    const Items::ItemReference RewardItem;
};

/// Shows a find that was sold, and counts up to what it fetched.
class AppraiserRewardScreen final : public UI::WindowOf<AppraiserRewardScreenModel> {
    ENGINE_TYPE(AppraiserRewardScreen, UI::Window)

    void Describe(Fields& field) override;

private:
    Task<> ShowInitiation(CancellationToken token) override;
    Task<> ShowCompletion(CancellationToken token) override;
    // Runs apart from ShowCompletion, on the same token, so cancelling that token during the short
    // delay stops the count before it starts.
    Task<> CountUp(CancellationToken token);

    Ref<Items::ItemView> _itemView;
    Ref<UI::BurstAnimator> _rewardPrice;
    Ref<Items::ItemViewWithAnchor> _rewardItemView;
};

} // namespace Game::Auction
