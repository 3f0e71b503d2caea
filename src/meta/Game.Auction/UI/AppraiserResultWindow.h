/*
 * Pairs an appraiser's verdict on one find with the window that shows it. The model is complete
 * and constant once built, and the window only displays it, so the verdict and the price must be
 * settled before it is opened.
 */
#pragma once

#include "economy/Core.Items.UI/ItemView.h"
#include "meta/Game.Auction/AuctionModels.h"
#include "meta/Game.Auction/AuctionSettings.h"
#include "ui/Core.Localization/LocalizationModule.h"
#include "ui/Core.UI/StateViews/StateViewContainer.h"
#include "ui/Core.UI/Windows/Window.h"
#include "ui/Core.UI/Windows/WindowModel.h"

namespace Game::Auction {

class AppraiserResultWindowModel final : public UI::WindowModel {
public:
    AppraiserResultWindowModel(InventoryItemModel entry, AppraiserResultType result, int rewardPrice,
                               Items::ItemReference rewardItem)
        : WindowModel("templates/auction/AppraiserResultWindow", UI::UILayer::Overlay),
          Entry(std::move(entry)),
          Result(result),
          RewardPrice(rewardPrice),
          RewardItem(std::move(rewardItem)) {}

    // The whole entry is carried, though the window draws only its item.
    const InventoryItemModel Entry;
    const AppraiserResultType Result;
    // A final amount, shown as it stands; the verdict's fraction is not applied here.
    const int RewardPrice;
    const Items::ItemReference RewardItem;
};

/// The appraiser's verdict, which can only be accepted.
class AppraiserResultWindow final : public UI::WindowOf<AppraiserResultWindowModel> {
    ENGINE_TYPE(AppraiserResultWindow, UI::Window)

    void Describe(Fields& field) override;

private:
    Task<> ShowInitiation(CancellationToken token) override;
    // These three overrides are empty on purpose: removing one would bring back the base window's
    // own response to that input, and with it a way past the verdict.
    void OnBackButton() override {}
    void OnVeilClick() override {}
    void OnCloseClick() override {}

    Ref<UI::StateViewContainer> _stateViewContainer;
    Ref<Localization::LocalizationModule> _rewardPriceText;
    Ref<Items::ItemViewWithAnchor> _rewardItemView;
    Ref<Items::ItemView> _itemView;
};

} // namespace Game::Auction
