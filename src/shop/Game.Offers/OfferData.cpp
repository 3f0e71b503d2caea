#include "shop/Game.Offers/OfferData.h"

namespace Game::Offers {

const std::shared_ptr<OfferParams>& OfferParams::Default() {
    // It has no state, so one instance serves every run.
    static const auto instance = std::make_shared<OfferParams>();
    return instance;
}

} // namespace Game::Offers
