/*
 * Puts the products of live offers into the shop and carries out their purchase. Generate walks
 * the offer controllers and makes one BankItemModelOffer for each promoted product still to be
 * had; Process later takes such a model back, buys through its offer, shows the reward and asks
 * for a refresh.
 */
#include "shop/Game.Bank.Offer/BankOfferProcessor.h"

#include "interfaces/Game.Interface.Bank/BankEvent.h"
#include "shop/Game.Bank.Offer/BankItemModelOffer.h"

namespace Game::Bank {

using namespace Offers;

void BankOfferProcessor::Inject(Injector& in) {
    in(_dispatcher);
    in(_offerManager);
    in(_tracker);
    in(_checker);
}

BankItemModels BankOfferProcessor::Generate(const BankItems&) {
    BankItemModels models;
    for (const OfferControllerPtr& controller : _offerManager->Controllers()) {
        const OfferModelPtr& offer = controller->Model();
        if (offer && !offer->IsFulfill() && !offer->IsPurchased()) {
            AddItems(offer, models);
        }
    }
    return models;
}

void BankOfferProcessor::AddItems(const OfferModelPtr& offer, BankItemModels& models) {
    const auto visual = offer->Config()->Visual()->GetComponent<BankPromotionVisual>();
    const OfferSegmentPtr segment = offer->Segment();
    // An offer is left out as a whole if it has no promotion visual, fails the promotion's
    // requirements or has no segment.
    if (!visual || !_checker->Check(visual->PromoteRequirements) || !segment) {
        return;
    }
    const OfferProducts products = segment->Products();
    for (const std::shared_ptr<BankOfferProduct>& item : visual->Items) {
        // Items are tied to products by ID, and the first match counts. An item whose product is
        // not in the segment is skipped.
        const auto product = std::ranges::find_if(
            products, [&](const OfferProductPtr& candidate) { return candidate && candidate->ID == item->ProductID; });
        if (product != products.end() && !offer->IsProductPurchased(**product)) {
            models.push_back(std::make_shared<BankItemModelOffer>(offer, item, *product));
            // Logged for each listed product, not once per offer, and again whenever the list is
            // generated.
            _tracker->Track("offer_display", *offer, "Bank");
        }
    }
}

bool BankOfferProcessor::CanProcess(const IBankItemModel& model) const {
    return dynamic_cast<const BankItemModelOffer*>(&model) != nullptr;
}

Task<BankPurchase> BankOfferProcessor::Process(std::shared_ptr<IBankItemModel> model, std::string, std::string) {
    // This pointer shares ownership of the model, which keeps the offer and product at hand
    // through the waits below.
    const auto item = std::dynamic_pointer_cast<BankItemModelOffer>(model);
    if (!item) {
        Log::Error("[Bank] Purchase Failure: {} - the item is not sold by this processor", model->ID());
        co_return {};
    }
    const OfferPurchase purchase = co_await item->OfferModel()->Purchase(item->OfferProduct(), "Bank");
    if (!purchase.IsSuccess()) {
        // Leaves before any reward is applied, and without a refresh.
        co_return {};
    }
    // The reward is applied even when there is no screen to wait for; the refresh then follows at
    // once.
    if (const auto screen = item->OfferModel()->ApplyReward(purchase, false)) {
        co_await screen->HideCompletion();
    }
    _dispatcher->Dispatch(BankEvent::REFRESH);
    co_return {BankResult::Success, purchase.Payload};
}

} // namespace Game::Bank
