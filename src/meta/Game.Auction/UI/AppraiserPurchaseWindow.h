/*
 * Pairs the data of an appraiser bundle offer with the window that shows it. The model picks the
 * template and carries the offer; the component reads it through Model() when it opens, and
 * inherits the rest from the confirmation window.
 */
#pragma once

#include "economy/Core.Items.UI/ItemView.h"
#include "economy/Core.Items.UI/SinglePackView.h"
#include "meta/Game.Auction/AuctionSettings.h"
#include "meta/Game.Auction/UI/ConfirmationWindow.h"
#include "ui/Core.Localization/LocalizationModule.h"

namespace Game::Auction {

// Its members are const, so a different offer needs a new model.
class AppraiserPurchaseWindowModel final : public ConfirmationWindowModel {
public:
    AppraiserPurchaseWindowModel(Auction::Price price, int rewardAmount, Items::ItemReference appraiserItem)
        : ConfirmationWindowModel("templates/auction/AppraiserPurchaseWindow"),
          Price(std::move(price)),
          RewardAmount(rewardAmount),
          AppraiserItem(std::move(appraiserItem)) {}

    // The member shares its name with the alias, so the type is qualified: inside this class a
    // plain Price means the member.
    const Auction::Price Price;
    /// The number of appraisers.
    const int RewardAmount;
    const Items::ItemReference AppraiserItem;
};

class AppraiserPurchaseWindow final : public UI::UIComponentOf<AppraiserPurchaseWindowModel, ConfirmationWindow> {
    ENGINE_TYPE(AppraiserPurchaseWindow, ConfirmationWindow)

    void Describe(Fields& field) override;

private:
    Task<> ShowInitiation(CancellationToken token) override;

    Ref<Items::SinglePackView> _packView;
    Ref<Localization::LocalizationModule> _appraisersAmount;
    Ref<Items::ItemViewWithAnchor> _appraisersItemView;
};

} // namespace Game::Auction
