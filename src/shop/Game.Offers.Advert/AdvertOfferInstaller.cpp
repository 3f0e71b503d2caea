/*
 * Registers the advert offer's config, model and product view, and separately the advert product
 * and its placement config as polymorphic types.
 */
#include "shop/Game.Offers.Advert/AdvertOfferInstaller.h"

#include "shop/Game.Offers.Advert/AdvertOfferModel.h"
#include "shop/Game.Offers.Advert/OfferProductAdvertView.h"

namespace Game::Offers {

void AdvertOfferInstaller::RegisterTypes(TypeRegistry& types) {
    types.Add<AdvertOfferConfig, AdvertOfferModel, OfferProductAdvertView>();
    types.AddPolymorphs<OfferProductAdvert, OfferPlacementConfig>();
}

} // namespace Game::Offers
