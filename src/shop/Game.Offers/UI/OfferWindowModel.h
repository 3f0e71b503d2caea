/*
 * Carries a live offer and the source that opened its window, and forwards purchases and rewards
 * to that offer.
 */
#pragma once

#include "shop/Game.Offers/OfferModel.h"
#include "ui/Core.UI/Windows/WindowModel.h"

namespace Game::Offers {

/// The window of a live offer.
class OfferWindowModel : public UI::WindowModel {
    ENGINE_TYPE(OfferWindowModel, UI::WindowModel)

    OfferWindowModel(OfferModelPtr offer, std::string address)
        : WindowModel(std::move(address)), _offer(std::move(offer)) {}

    const OfferModelPtr& Offer() const { return _offer; }
    /// What opened it: a trigger's id, "Widget", a context. Purchases carry it.
    const std::string& Source() const { return _source; }

    // Returns the model itself, as `WithSource` does, so that the calls can be chained.
    OfferWindowModel& WithLayer(UI::UILayer layer) {
        SetLayer(layer);
        return *this;
    }
    OfferWindowModel& WithSource(std::string source) {
        _source = std::move(source);
        return *this;
    }

    // Passes on the source as it stands at the call, so `WithSource` must come first; without it
    // the source is empty.
    Task<OfferPurchase> Purchase(OfferProductPtr product) { return _offer->Purchase(std::move(product), _source); }
    std::shared_ptr<UI::IUILifecycle> ApplyReward(const OfferPurchase& purchase, bool silent) {
        return _offer->ApplyReward(purchase, silent);
    }

private:
    // Held here, so a purchase can finish through this model after the window has let go of it.
    OfferModelPtr _offer;
    std::string _source;
};

} // namespace Game::Offers
