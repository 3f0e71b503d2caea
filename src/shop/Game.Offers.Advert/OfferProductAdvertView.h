#pragma once

#include "shop/Game.Offers.Advert/OfferProductAdvert.h"
#include "shop/Game.Offers/UI/OfferProductView.h"

namespace Game::Offers {

/// A product for an advert: its reward, and the button that watches.
class OfferProductAdvertView final : public OfferProductViewOf<OfferProductAdvert> {
    ENGINE_TYPE(OfferProductAdvertView, OfferProductView)
};

} // namespace Game::Offers
