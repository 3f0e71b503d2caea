#pragma once

#include "adverts/Core.Advert/RewardedPlacement.h"
#include "shop/Game.Offers/OfferProduct.h"

namespace Game::Offers {

/// A rewarded advert that pays for one product of an offer. Its reward is the product's.
class OfferPlacementConfig final : public Advert::AdvertPlacementConfig {
    ENGINE_TYPE(OfferPlacementConfig, Advert::AdvertPlacementConfig)

    void Describe(Fields& field) override;

    const TypeInfo& PlacementType() const override;
    Advert::AdvertType GetAdvertType() const override { return Advert::AdvertType::Rewarded; }

    std::shared_ptr<Rewards::Reward> Reward = std::make_shared<Rewards::Reward>();
};

/// The placement of one advert product. It lives with its offer, and the advert manager does not know it.
class OfferPlacement final : public Advert::AdvertPlacementOf<OfferPlacementConfig, Advert::AdvertPlacementRewarded> {
    ENGINE_TYPE(OfferPlacement, Advert::AdvertPlacementRewarded)
};

/// A product paid for by watching an advert. Each watch that succeeds is one purchase.
class OfferProductAdvert final : public OfferProduct {
    ENGINE_TYPE(OfferProductAdvert, OfferProduct)

    OfferProductAdvert() = default;
    OfferProductAdvert(std::string id, int limit, std::shared_ptr<OfferPlacementConfig> placement)
        : OfferProduct(std::move(id), limit), Placement(std::move(placement)) {}

    void Describe(Fields& field) override;

    std::shared_ptr<Rewards::Reward> GetReward() const override { return Require(Placement).Reward; }
    /// The placement is copied, with the entry replaced in its reward.
    std::shared_ptr<OfferProduct> Replace(const Rewards::RewardEntry& origin,
                                          std::shared_ptr<Rewards::RewardEntry> target) const override;

    std::shared_ptr<OfferPlacementConfig> Placement;
};

} // namespace Game::Offers
