#include "shop/Core.Purchasing/Inventory.h"

#include "foundation/Core.Common/TimeMachine.h"
#include "foundation/Core.Json/Json.h"

namespace Core::Purchasing {

void Inventory::Describe(Fields& field) {
    field("Products", Products);
    field("Purchases", Purchases);
    field("Unhandled", Unhandled);
}

void Inventory::AddProduct(const Product& product) {
    const auto found = std::ranges::find(Products, product.ID, &Product::ID);
    (found == Products.end() ? Products.emplace_back() : *found) = product;
}

void Inventory::AddPurchase(PurchasePtr purchase) {
    Purchases.push_back(std::move(purchase));
    while (Purchases.size() > PURCHASE_LIMIT) {
        Purchases.erase(Purchases.begin());
    }
}

void Inventory::RemovePurchase(const PurchasePtr& purchase) {
    std::erase_if(Purchases, [&](const PurchasePtr& each) {
        return each == purchase || (purchase && each && each->Product.ID == purchase->Product.ID);
    });
}

PurchasePtr Inventory::GetPurchase(std::string_view productID) const {
    const auto found = std::find_if(Purchases.rbegin(), Purchases.rend(),
                                    [&](const PurchasePtr& purchase) { return purchase->Product.ID == productID; });
    return found == Purchases.rend() ? nullptr : *found;
}

bool Inventory::Validate() {
    std::erase(Purchases, nullptr);
    std::erase(Unhandled, nullptr);
    const std::int64_t oldest = TimeMachine::NowUnixMilliseconds() - 90 * TimeMachine::DAY_IN_MS;
    const auto isStale = [&](const PurchasePtr& purchase) { return purchase->Timestamp < oldest; };
    for (const PurchasePtr& purchase : Unhandled) {
        if (isStale(purchase)) {
            Log::Error("[Inventory] Validate - remove stale unhandled purchase: {} ({})", purchase->Product.ID,
                       purchase->Payload);
        }
    }
    // Begun, but never delivered nor cancelled: the store has long given up on them.
    const bool hasStale = std::erase_if(Purchases, isStale) > 0;
    return std::erase_if(Unhandled, isStale) > 0 || hasStale;
}

} // namespace Core::Purchasing
