/*
 * Stores the kinds of offer product and builds copies of them with one reward entry swapped. The
 * fields shared by both kinds are stored through the base class.
 */
#include "shop/Game.Offers/OfferProduct.h"

#include "economy/Core.Items/PackExtensions.h"

namespace Game::Offers {

void OfferProduct::Describe(Fields& field) {
    field("ID", ID);
    field("Limit", Limit);
}

void OfferProductPack::Describe(Fields& field) {
    field("Price", Price).Polymorphic();
    field("Reward", Reward);
    Super::Describe(field);
}

std::shared_ptr<OfferProduct> OfferProductPack::Replace(const Rewards::RewardEntry& origin,
                                                        std::shared_ptr<Rewards::RewardEntry> target) const {
    Items::Packs price;
    // Each pack is cloned, so the copy and this product share no price objects. A null slot stays
    // null, which keeps the list's length and order.
    for (const Items::PackPtr& pack : Price) {
        price.push_back(pack ? pack->Clone() : nullptr);
    }
    // ID and limit carry over, so purchases recorded under this ID count against the copy as well.
    return std::make_shared<OfferProductPack>(ID, Limit, std::move(price), Reward->Replace(origin, std::move(target)));
}

void OfferProductIAP::Describe(Fields& field) {
    field("Product", Product);
    Super::Describe(field);
}

std::shared_ptr<OfferProduct> OfferProductIAP::Replace(const Rewards::RewardEntry& origin,
                                                       std::shared_ptr<Rewards::RewardEntry> target) const {
    return std::make_shared<OfferProductIAP>(ID, Limit, Product.Replace(origin, std::move(target)));
}

} // namespace Game::Offers
