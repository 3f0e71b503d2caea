#pragma once

#include "shop/Game.Offers/OfferModel.h"
#include "ui/Core.UI/Modules/UIModuleInjection.h"

namespace Game::Offers {

/// The HUD widget of a live offer: one per offer, named by its id.
class OfferWidgetModel : public UI::UIModuleInjection {
public:
    OfferWidgetModel(OfferModelPtr offer, std::string key, int order, std::string rootID)
        : UIModuleInjection(std::move(key), std::move(rootID), offer->ID(), order), _offer(std::move(offer)) {}

    const OfferModelPtr& Offer() const { return _offer; }

private:
    OfferModelPtr _offer;
};

} // namespace Game::Offers
