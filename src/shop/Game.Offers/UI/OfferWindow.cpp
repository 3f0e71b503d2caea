#include "shop/Game.Offers/UI/OfferWindow.h"

#include "shop/Game.Offers/UI/OfferCountdown.h"
#include "shop/Game.Offers/UI/OfferProductView.h"

namespace Game::Offers {

void OfferWindow::Describe(Fields& field) {
    field("_products", _products);
    field("_timer", _timer);
    field("_productHeight", _productHeight);
    Super::Describe(field);
}

Task<> OfferWindow::ShowInitiation(CancellationToken token) {
    co_await Super::ShowInitiation(token);
    if (_products) {
        co_await SpawnProducts(token);
    }
    if (_timer) {
        CountDown(*_timer, Model().Offer());
    }
}

Task<> OfferWindow::SpawnProducts(CancellationToken token) {
    const OfferModelPtr& offer = Model().Offer();
    OfferProducts products;
    std::size_t all = 0;
    if (const OfferSegmentPtr segment = offer->Segment()) {
        // A product that is bought out cannot be bought again, so it is not offered.
        std::ranges::copy_if(segment->Products(), std::back_inserter(products), [&](const OfferProductPtr& product) {
            return product && !offer->IsProductPurchased(*product);
        });
        all = segment->Products().size();
    }
    // The frame is drawn up for every product, and closes up over those that are left out.
    Vec2 frame = Root().SizeDelta();
    _frameHeight = _frameHeight.value_or(frame.y);
    frame.y = *_frameHeight - float(all - products.size()) * _productHeight;
    Root().SetSizeDelta(frame);
    co_await _products->Spawn(products, token);
    for (const Ref<UI::ListViewComponent>& view : _products->ActiveInstances()) {
        if (auto* buyer = dynamic_cast<IOfferProductView*>(view.Get())) {
            buyer->SetHandler(Weakly(this, &OfferWindow::Purchase));
        }
    }
}

void OfferWindow::Purchase(OfferProductPtr product) {
    ProcessPurchase(PreparePurchase(std::move(product))).Forget();
}

Task<> OfferWindow::ProcessPurchase(OfferProductPtr product) {
    // The model outlives the showing, which ends as soon as the window has hidden.
    const std::shared_ptr<OfferWindowModel> model = SharedModel();
    if (!model) {
        co_return;
    }
    const OfferPurchase purchase = co_await model->Purchase(std::move(product));
    if (purchase.IsSuccess() && SharedModel() != model) {
        // The window has moved on while the purchase went on; the reward is still presented.
        if (const auto screen = model->ApplyReward(purchase, false)) {
            co_await screen->HideCompletion();
        }
    } else if (purchase.IsSuccess()) {
        co_await ProcessPurchaseSuccess(purchase);
    } else {
        ProcessPurchaseFailure(purchase);
    }
}

Task<> OfferWindow::ProcessPurchaseSuccess(OfferPurchase purchase) {
    const std::shared_ptr<OfferWindowModel> model = SharedModel();
    Hide().Forget();
    if (const auto screen = model->ApplyReward(purchase, false)) {
        co_await screen->HideCompletion();
    }
}

void ContextOfferWindow::Exit() {
    Model().Offer()->Fulfill(OfferStatus::Failure, Model().Source());
    Hide().Forget();
}

} // namespace Game::Offers
