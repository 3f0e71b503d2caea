#pragma once

#include "adverts/Core.Advert/AdvertPlacement.h"
#include "adverts/Core.Advert/AdvertRepository.h"
#include "shop/Game.Offers/OfferModel.h"

namespace Game::Offers {

/// An offer whose products are paid for with rewarded adverts: one placement for each advert product, made when the
/// model initialises and let go with it. A failed or skipped advert ends quietly.
class AdvertOfferModel final : public OfferModel {
    ENGINE_TYPE(AdvertOfferModel, OfferModel)

    void Inject(Injector& in) override;

protected:
    void OnInitialize() override;
    Task<OfferPurchase> PurchaseInternal(OfferProductPtr product, std::string source) override;
    void OnPurchaseFailure(const OfferPurchase& purchase) override;
    void OnDispose() override;
    void OnDisplay(const std::string& source) override;
    /// An advert that was watched to its end earned its prize, which is not thanked for as a purchase.
    std::shared_ptr<Rewards::RewardScreenModel> DefaultRewardScreen(const OfferPurchase& purchase,
                                                                    const Rewards::RewardModel& reward) const override;

private:
    Ref<Container> _container;
    Ref<Advert::AdvertRepository> _repository;
    /// By placement id.
    OrderedMap<std::string, std::shared_ptr<Advert::AdvertPlacement>> _placements;
};

/// An offer definition whose live copies are `AdvertOfferModel`s.
class AdvertOfferConfig final : public OfferConfig {
    ENGINE_TYPE(AdvertOfferConfig, OfferConfig)

    const TypeInfo& ModelType() const override { return TypeOf<AdvertOfferModel>(); }
};

} // namespace Game::Offers
