#pragma once

#include "shop/Core.Purchasing/Purchase.h"

namespace Core::Purchasing {

/// What is kept of purchases from one run to the next.
struct Inventory {
    static constexpr std::size_t PURCHASE_LIMIT = 100;

    void Describe(Fields& field);

    /// Replaces one with the same id.
    void AddProduct(const Product& product);
    /// Beyond the limit, the oldest goes.
    void AddPurchase(PurchasePtr purchase);
    /// The newest of that product, or null.
    PurchasePtr GetPurchase(std::string_view productID) const;
    /// Drops unhandled purchases that are older than 90 days. True if there were any.
    bool Validate();

    /// Those that were fetched from the store.
    std::vector<Product> Products;
    /// Begun, and neither delivered nor cancelled; oldest first.
    std::vector<PurchasePtr> Purchases;
    /// Delivered and rewarded, but not yet counted by their buyer.
    std::vector<PurchasePtr> Unhandled;
};

} // namespace Core::Purchasing
