#pragma once

#include "economy/Core.Items.UI/ItemView.h"
#include "engine/canvas/Button.h"
#include "meta/Game.Auction/AuctionManager.h"

namespace Game::Auction {

/// A find in the auction window's list, with the two ways to sell it. It is switched off once it is sold.
class InventoryElementComponent final : public Component {
    ENGINE_TYPE(InventoryElementComponent, Component)

    void Describe(Fields& field) override;
    void Inject(Injector& in) override;
    void Subscribe(Handlers& on) override;
    void Expose(Actions& action) override;

    Task<> Init(InventoryItemModel model);

    // For the tutorials: each leaves only its own button usable.
    void MarkAsBidTutorial() { _appraiserButton->SetInteractable(false); }
    void MarkAsAppraiserTutorial() { _bidButton->SetInteractable(false); }

private:
    void OnBidClicked();
    Task<> OnAppraiserClicked();
    void OnInventoryBidded(const InventoryItemEvent& event);

    Ref<Items::ItemView> _itemView;
    Ref<Button> _bidButton;
    Ref<Button> _appraiserButton;

    Ref<AuctionManager> _auctionManager;
    Ref<EventDispatcher> _dispatcher;
    InventoryItemModel _model;
};

} // namespace Game::Auction
