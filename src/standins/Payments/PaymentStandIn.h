#pragma once

#include "engine/assets/Asset.h"
#include "interfaces/Core.Interface.Purchasing/IPaymentService.h"
#include "standins/Common/StandIn.h"

namespace StandIns {

/// The products that are registered with the store.
class PaymentSeed final : public Asset {
    ENGINE_TYPE(PaymentSeed, Asset)

    void Describe(Fields& field) override { field("Prices", Prices); }

    /// In US dollars, by id.
    OrderedMap<std::string, double> Prices;
};

/// The app store. A payment is pending from the player's confirmation until the listener has returned from its
/// delivery. Without a network it starts on the prices it has, as from a cache.
class PaymentStandIn final : public StandIn, public Purchasing::IPaymentService {
public:
    explicit PaymentStandIn(const PaymentSeed& seed) : Prices(seed.Prices) {}

    OrderedMap<std::string, double> Prices;
    /// Every purchase fails for this reason, without a sheet.
    std::optional<Purchasing::StoreFailureReason> Refusal;

    /// Takes the money, and delivers later. Throws when the store cannot record it, and then takes nothing.
    void Charge(const std::string& storeID);
    int PendingCount() const;
    /// Payments taken, in this run and before.
    int ChargedCount() const;

    Task<> StartCoreServices(bool) override { return Reply(); }
    void Connect(Purchasing::AppStore store, std::vector<Purchasing::ProductDefinition> products,
                 Ref<Purchasing::IPaymentListener> listener) override;
    const OrderedMap<std::string, Purchasing::StoreProduct>& Products() const override { return _products; }
    void InitiatePurchase(const std::string& storeID) override { Sell(storeID).Forget(); }
    Task<std::optional<Purchasing::StoreError>> Fetch(std::vector<Purchasing::ProductDefinition> products) override;
    Task<std::optional<std::vector<Purchasing::StorePayment>>> Delivered() override;

private:
    Task<> Start(std::vector<Purchasing::ProductDefinition> products);
    Task<> Sell(std::string storeID);
    Task<> Deliver(std::string transactionID, std::string storeID);
    std::optional<Purchasing::StoreFailureReason> Objection(const std::string& storeID) const;
    void Load(const std::vector<Purchasing::ProductDefinition>& products);
    Purchasing::StoreProduct RecordOf(const Purchasing::ProductDefinition& product) const;

    Ref<Purchasing::IPaymentListener> _listener;
    /// Connected, and the listener told that the store is up.
    bool _started = false;
    OrderedMap<std::string, Purchasing::StoreProduct> _products;
};

} // namespace StandIns
