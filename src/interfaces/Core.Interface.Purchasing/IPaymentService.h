#pragma once

#include "foundation/Core.Common/Common.h"

namespace Core::Purchasing {

BOOST_DEFINE_ENUM_CLASS(AppStore, Default, Ios, Android, Amazon, Windows)
BOOST_DEFINE_ENUM_CLASS(ProductType, Consumable, NonConsumable, Subscription)
BOOST_DEFINE_ENUM_CLASS(StoreFailureReason, PurchasingUnavailable, ExistingPurchasePending, ProductUnavailable,
                        SignatureInvalid, UserCancelled, PaymentDeclined, DuplicateTransaction, Unknown)

struct ProductDefinition {
    void Describe(Fields& field) {
        field("ID", ID);
        field("Type", Type);
    }

    std::string ID;
    ProductType Type = ProductType::Consumable;
};

/// What the store knows of a product.
struct StoreProduct {
    /// In the store's own id space.
    std::string ID;
    ProductType Type = ProductType::Consumable;
    /// In the local currency; 0 where the store gives only the text.
    double Price = 0;
    std::string PriceString;
    std::string Currency;
    // Only in a delivery.
    std::string TransactionID;
    std::string Receipt;
};

/// A payment that the store has taken and delivered: the game has confirmed that it took it.
struct StorePayment {
    std::string TransactionID;
    /// In the store's own id space.
    std::string ProductID;
    /// When the store took the money, in Unix milliseconds; none where its records do not say.
    std::optional<std::int64_t> Timestamp;
};

struct StoreError {
    std::string Reason;
    std::string Message;
};

class IPaymentListener {
public:
    virtual ~IPaymentListener() = default;
    virtual void OnInitialized() = 0;
    virtual void OnInitializeFailed(const StoreError& error) = 0;
    /// Returning completes the transaction. After a throw it stays pending, and comes again at the next start.
    virtual void OnPurchaseDelivered(const StoreProduct& product) = 0;
    /// `storeID` is empty when the store does not say which product.
    virtual void OnPurchaseFailed(const std::string& storeID, StoreFailureReason reason,
                                  const std::string& message) = 0;
};

/// The app store's payment service. It calls its listener on the main thread, and never inside a request.
class IPaymentService {
public:
    virtual ~IPaymentService() = default;
    virtual Task<> StartCoreServices(bool telemetry) = 0;
    virtual void Connect(AppStore store, std::vector<ProductDefinition> products, Ref<IPaymentListener> listener) = 0;
    /// Those that have loaded so far.
    virtual const OrderedMap<std::string, StoreProduct>& Products() const = 0;
    virtual void InitiatePurchase(const std::string& storeID) = 0;
    /// Loads further products. None on success.
    virtual Task<std::optional<StoreError>> Fetch(std::vector<ProductDefinition> products) = 0;
    /// The account's purchase history: every payment that the store has delivered, on whichever device, oldest first.
    /// None when the store cannot answer now.
    virtual Task<std::optional<std::vector<StorePayment>>> Delivered() = 0;
};

} // namespace Core::Purchasing
