/*
 * Fills a product's view and passes a press of its button to the handler. The base `OnInitialize`
 * spawns the rewards and connects the button; the two derived views await it before they set their
 * own price parts. The store price is also refreshed on the `READY` event, since it may come after
 * the view is shown.
 */
#include "shop/Game.Offers/UI/OfferProductView.h"

#include "shop/Core.Purchasing/PurchaseEvent.h"

namespace Game::Offers {

void OfferProductView::Describe(Fields& field) {
    field("_rewards", _rewards);
    field("_button", _button);
    Super::Describe(field);
}

Task<> OfferProductView::OnInitialize(CancellationToken token) {
    if (_rewards) {
        const auto reward = UntypedProduct()->GetReward();
        co_await _rewards->Spawn(reward ? reward->Entries() : Rewards::Reward::EntryList(), token);
    }
    if (_button) {
        // Cleared first, because a view initialized twice would otherwise call `Purchase` twice
        // for one press.
        _button->Clicked.Clear();
        _button->Clicked.Connect(this, &OfferProductView::Purchase);
    }
}

void OfferProductView::Purchase() {
    // Empty until `SetHandler` and again after `OnDestroyed`; calling an empty `std::function`
    // throws.
    if (_handler) {
        _handler(UntypedProduct());
    }
}

void OfferProductIAPView::Describe(Fields& field) {
    _price.Describe(field);
    field("_sale", _sale);
    field("_saleTag", _saleTag);
    Super::Describe(field);
}

void OfferProductIAPView::Subscribe(Handlers& on) {
    on(Purchasing::PurchaseEvent::READY, &OfferProductIAPView::UpdatePrice);
}

Task<> OfferProductIAPView::OnInitialize(CancellationToken token) {
    co_await Super::OnInitialize(token);
    const int discount = Product()->Product.Discount;
    if (_sale) {
        _sale->UpdateParameters({discount});
    }
    if (_saleTag) {
        // A discount of 30 shows the tag, and 0 hides it.
        _saleTag->SetActive(discount > 0);
    }
    UpdatePrice();
}

void OfferProductIAPView::UpdatePrice() {
    // The event can arrive before a product has been set.
    if (Product()) {
        _price.Show(_purchaseManager->GetPrice(Product()->Product));
    }
}

void OfferProductPackView::Describe(Fields& field) {
    field("_price", _price);
    field("_free", _free);
    Super::Describe(field);
}

Task<> OfferProductPackView::OnInitialize(CancellationToken token) {
    co_await Super::OnInitialize(token);
    // An empty price is what marks a product as free; the price and the free text then change
    // places.
    const bool free = Product()->Price.empty();
    if (_free) {
        _free->SetActive(free);
    }
    if (_price) {
        _price->Owner().SetActive(!free);
        co_await _price->Initialize(Product()->Price, token);
    }
}

} // namespace Game::Offers
