#include "meta/Game.Auction/UI/InventoryElementComponent.h"

namespace Game::Auction {

void InventoryElementComponent::Describe(Fields& field) {
    field("_itemView", _itemView);
    field("_bidButton", _bidButton);
    field("_appraiserButton", _appraiserButton);
}

void InventoryElementComponent::Inject(Injector& in) {
    in(_auctionManager);
    in(_dispatcher);
}

void InventoryElementComponent::Subscribe(Handlers& on) {
    on(InventoryItemEvent::BIDDED, &InventoryElementComponent::OnInventoryBidded);
}

void InventoryElementComponent::Expose(Actions& action) {
    action("OnBidClicked", &InventoryElementComponent::OnBidClicked);
    action("OnAppraiserClicked", &InventoryElementComponent::OnAppraiserClicked);
}

Task<> InventoryElementComponent::Init(InventoryItemModel model) {
    _model = std::move(model);
    _bidButton->SetInteractable(true);
    _appraiserButton->SetInteractable(true);
    Owner().SetActive(true);

    _itemView->Owner().SetActive(false);
    co_await _itemView->Initialize(_model.ItemReference);
    _itemView->Owner().SetActive(true);
}

void InventoryElementComponent::OnBidClicked() {
    if (_auctionManager->TryBid(_model, -1)) {
        _dispatcher->Dispatch(InventoryItemEvent(InventoryItemEvent::BIDDED, _model));
    }
}

Task<> InventoryElementComponent::OnAppraiserClicked() {
    if (co_await _auctionManager->TryAppraiser(_model)) {
        Owner().SetActive(false);
    } else {
        _auctionManager->PurchaseAppraiser().Forget();
    }
}

void InventoryElementComponent::OnInventoryBidded(const InventoryItemEvent& event) {
    if (event.Model.ID == _model.ID) {
        Owner().SetActive(false);
    }
}

} // namespace Game::Auction
