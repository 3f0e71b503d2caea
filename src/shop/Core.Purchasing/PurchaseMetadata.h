#pragma once

#include "interfaces/Core.Interface.Purchasing/IPaymentService.h"

namespace Core::Purchasing {

/// What the store reports of a completed purchase.
struct PurchaseMetadata {
    /// Where the store has no number for the price, it is read from the receipt or the price's text.
    static PurchaseMetadata Of(const StoreProduct& product);

    void Describe(Fields& field);

    std::string Receipt;
    std::string StoreID;
    std::string TransactionID;
    /// ISO 4217.
    std::string Currency;
    double Price = 0;
    std::string PriceString;
    ProductType Type = ProductType::Consumable;
};

} // namespace Core::Purchasing
