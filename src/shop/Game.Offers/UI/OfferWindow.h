#pragma once

#include "shop/Game.Offers/UI/OfferWindowModel.h"
#include "ui/Core.UI/Controls/Timer.h"
#include "ui/Core.UI/Lists/ListView.h"
#include "ui/Core.UI/Windows/Window.h"

namespace Game::Offers {

/// The window of a live offer: a view for each product that can still be bought, and the time left. Both parts may
/// be absent. A purchase goes on after the window has begun to hide, and its reward screen follows.
class OfferWindow : public UI::WindowOf<OfferWindowModel> {
    ENGINE_TYPE(OfferWindow, UI::Window)

    void Describe(Fields& field) override;

protected:
    Task<> ShowInitiation(CancellationToken token) override;

    virtual Task<> SpawnProducts(CancellationToken token);
    /// Starts the purchase, and does not wait for it.
    virtual void Purchase(OfferProductPtr product);
    /// A subclass may buy another product in its place.
    virtual OfferProductPtr PreparePurchase(OfferProductPtr product) { return product; }
    /// Hides the window, and presents the reward.
    virtual Task<> ProcessPurchaseSuccess(OfferPurchase purchase);
    /// The offer has shown its own alert; the window stays open.
    virtual void ProcessPurchaseFailure(const OfferPurchase&) {}

    const Ref<UI::ListView>& Products() const { return _products; }

private:
    Task<> ProcessPurchase(OfferProductPtr product);

    Ref<UI::ListView> _products;
    Ref<UI::Timer> _timer;
    /// What one product adds to the frame's height: its card and the space between cards, in canvas units.
    float _productHeight = 330;
    /// The frame's height as drawn up, for every product of the offer.
    std::optional<float> _frameHeight;
};

/// The window of an offer made for one moment. However it is closed, the offer ends as a failure.
class ContextOfferWindow final : public OfferWindow {
    ENGINE_TYPE(ContextOfferWindow, OfferWindow)

private:
    void OnBackButton() override { Exit(); }
    void OnVeilClick() override { Exit(); }
    void OnCloseClick() override { Exit(); }
    void Exit();
};

} // namespace Game::Offers
