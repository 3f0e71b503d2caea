/*
 * Describes the advert product and its placement config, and makes copies of a product with one
 * reward entry exchanged. The reward sits in the placement, so a changed reward needs a new
 * placement too.
 */
#include "shop/Game.Offers.Advert/OfferProductAdvert.h"

namespace Game::Offers {

void OfferPlacementConfig::Describe(Fields& field) {
    Super::Describe(field);
    field("Reward", Reward);
}

const TypeInfo& OfferPlacementConfig::PlacementType() const {
    return TypeOf<OfferPlacement>();
}

void OfferProductAdvert::Describe(Fields& field) {
    Super::Describe(field);
    field("Placement", Placement);
}

std::shared_ptr<OfferProduct> OfferProductAdvert::Replace(const Rewards::RewardEntry& origin,
                                                          std::shared_ptr<Rewards::RewardEntry> target) const {
    const OfferPlacementConfig& source = Require(Placement);
    auto placement = std::make_shared<OfferPlacementConfig>();
    // Copied field by field: a field added to the config must be added here as well, or copies
    // will carry its default.
    placement->ID = source.ID;
    placement->ProduceRequirements = source.ProduceRequirements;
    placement->DisplayRequirements = source.DisplayRequirements;
    placement->Reward = source.Reward->Replace(origin, std::move(target));
    return std::make_shared<OfferProductAdvert>(ID, Limit, std::move(placement));
}

} // namespace Game::Offers
