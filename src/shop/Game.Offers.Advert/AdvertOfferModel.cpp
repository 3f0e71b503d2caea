/*
 * Sells the products of an offer for watched adverts. Initialisation builds a map of placements
 * from the segment's advert products, and a purchase looks its placement up there, watches it and
 * turns success into a reward. Disposal empties the map and disposes of what it held.
 */
#include "shop/Game.Offers.Advert/AdvertOfferModel.h"

#include "foundation/Core.Common/PayloadGenerator.h"
#include "shop/Core.Purchasing/PurchaseScreens.h"
#include "shop/Game.Offers.Advert/OfferProductAdvert.h"
#include "shop/Game.Offers/OfferTracker.h"

namespace Game::Offers {

using Advert::AdvertResult;

void AdvertOfferModel::Inject(Injector& in) {
    Super::Inject(in);
    in(_container);
    in(_repository);
}

void AdvertOfferModel::OnInitialize() {
    // With adverts disabled or no config the model still initialises, but `_placements` stays
    // empty, so `PurchaseInternal` answers each purchase with a failure.
    if (!_repository->Enabled()) {
        Log::Warning("[Offer] {} - Advert is DISABLED!", ID());
        return;
    }
    const std::shared_ptr<Advert::AdvertConfig>& config = _repository->Config();
    if (!config) {
        Log::Warning("[Offer] {} - Advert Config is NULL!", ID());
        return;
    }
    // All the placements, or none: one that cannot be made lets go of those made before it.
    OrderedMap<std::string, std::shared_ptr<Advert::AdvertPlacement>> placements;
    try {
        for (const OfferProductPtr& product : Segment()->Products()) {
            const auto* advert = dynamic_cast<const OfferProductAdvert*>(product.get());
            if (!advert) {
                continue;
            }
            const std::shared_ptr<OfferPlacementConfig>& placement = advert->Placement;
            Require(placement);
            // The id is the map's key, so it must be unique within the segment. If two products
            // both name "a", the second throws and the placement made for the first is disposed of
            // below.
            if (placements.contains(placement->ID)) {
                throw ArgumentError("[Offer] {} - placement {} is named twice!", ID(), placement->ID);
            }
            placements.Set(placement->ID,
                           Advert::AdvertPlacement::Create(*_container, placement->ID,
                                                           config->GetAdUnit(placement->GetAdvertType()), placement));
        }
    } catch (...) {
        for (const auto& [id, placement] : placements) {
            placement->Dispose();
        }
        throw;
    }
    // Reached only when every placement was made; after a throw the member is left untouched.
    _placements = std::move(placements);
}

Task<OfferPurchase> AdvertOfferModel::PurchaseInternal(OfferProductPtr product, std::string source) {
    const std::string payload = PayloadGenerator::Generate();
    const auto* advert = dynamic_cast<const OfferProductAdvert*>(product.get());
    // A product of another kind or without a placement gets an empty id here instead of a null
    // dereference.
    const std::string id = advert && advert->Placement ? advert->Placement->ID : std::string();
    if (!advert || !_placements.contains(id)) {
        co_return OfferPurchase{product, payload, source, std::string(OfferPurchase::FAILURE)};
    }
    // The placement spends an ad token in place of the advert when the player has one.
    const std::shared_ptr<Advert::AdvertPlacement> placement = _placements.at(id);
    if (co_await placement->Watch() != AdvertResult::Success) {
        co_return OfferPurchase{product, payload, source, std::string(OfferPurchase::FAILURE)};
    }
    OfferPurchase purchase{product, payload, source, std::string(OfferPurchase::SUCCESS)};
    // The reward carries the same payload as the purchase, which ties the two together.
    purchase.Reward = Rewards::RewardModel(payload, advert->GetReward(), Items::TransactionSource::OFFER);
    co_return purchase;
}

void AdvertOfferModel::OnPurchaseFailure(const OfferPurchase& purchase) {
    // A purchase of nothing is refused before it starts, and has no product to report.
    if (purchase.Product) {
        Tracker().Track("offer_purchase_failure", *this, *purchase.Product, purchase.Source);
    }
}

void AdvertOfferModel::OnDispose() {
    // The map is emptied before the first `Dispose`, so code that runs during disposal finds no
    // placement, and a second call has nothing to do.
    for (const auto& [id, placement] : std::exchange(_placements, {})) {
        placement->Dispose();
    }
}

void AdvertOfferModel::OnDisplay(const std::string&) {
    for (const auto& [id, placement] : _placements) {
        Advert::AdvertStatus status{};
        // Called for the status it fills in, not for its result: placements that are not ready are
        // displayed too.
        placement->IsReady(status);
        placement->Display(status);
    }
}

std::shared_ptr<Rewards::RewardScreenModel>
AdvertOfferModel::DefaultRewardScreen(const OfferPurchase& purchase, const Rewards::RewardModel& reward) const {
    // A null product fails the cast as well and gets the base class's screen.
    if (dynamic_cast<const OfferProductAdvert*>(purchase.Product.get())) {
        return Purchasing::MakeAdvertScreen(reward);
    }
    return Super::DefaultRewardScreen(purchase, reward);
}

} // namespace Game::Offers
