/*
 * Pairs the members of the store's structures with field names, from page to slot to offer and
 * price. The names are separate string literals, so renaming a member does not change its field
 * name.
 */
#include "interfaces/Core.Interface.LiveOps/LiveOpsData.h"

namespace Core::LiveOps {

void ItemWithAmount::Describe(Fields& field) {
    field("inGameID", InGameID);
    field("count", Count);
}

void ProductOffer::Describe(Fields& field) {
    field("productID", ProductID);
    field("price", Price);
    field("discount", Discount);
}

void InGameOffer::Describe(Fields& field) {
    field("itemID", ItemID);
    field("inGamePrice", InGamePrice);
    field("sale", Sale);
}

// Both offers are described, whether or not they are present.
void StoreSlot::Describe(Fields& field) {
    field("active", Active);
    field("product", Product);
    field("inGame", InGame);
    field("reward", Reward);
}

void StorePage::Describe(Fields& field) {
    field("active", Active);
    field("slots", Slots);
}

} // namespace Core::LiveOps
