#pragma once

#include "shop/Core.Purchasing/Purchase.h"

namespace Core::Purchasing {

/// What is kept of purchases from one run to the next.
struct Inventory {
    static constexpr std::size_t PURCHASE_LIMIT = 100;

    void Describe(Fields& field);

    /// Adds what stands whole in the lists of a damaged file's `text`, past the damage that ended the reading of it,
    /// and is not held already in its list: each product, purchase and unhandled purchase that can still be read.
    void Recover(std::string_view text);
    /// Replaces one with the same id.
    void AddProduct(const Product& product);
    /// Beyond the limit, the oldest goes.
    void AddPurchase(PurchasePtr purchase);
    /// Once a purchase is delivered or cancelled, no payment of its product is left unfinished, since the store takes
    /// one at a time: the records of that product that earlier runs left, such as one whose payment sheet was open as
    /// the game was stopped, go with it.
    void RemovePurchase(const PurchasePtr& purchase);
    /// The newest of that product, or null.
    PurchasePtr GetPurchase(std::string_view productID) const;
    /// Drops purchases and unhandled purchases that are older than 90 days. True if there were any.
    bool Validate();

    /// Those that were fetched from the store.
    std::vector<Product> Products;
    /// Begun, and neither delivered nor cancelled; oldest first.
    std::vector<PurchasePtr> Purchases;
    /// Delivered and rewarded, but not yet counted by their buyer.
    std::vector<PurchasePtr> Unhandled;
};

} // namespace Core::Purchasing
