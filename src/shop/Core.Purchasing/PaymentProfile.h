#pragma once

#include "foundation/Core.Common/Period.h"
#include "interfaces/Core.Interface.Profile/IProfileParameterProvider.h"
#include "interfaces/Core.Interface.Profile/ProfileRecord.h"
#include "shop/Core.Purchasing/Purchase.h"

namespace Core::Purchasing {

struct Paylog {
    void Describe(Fields& field);

    std::string ProductID;
    float USD = 0;
    /// Unix seconds.
    std::int64_t Timestamp = 0;
    /// The store's, by which the payment is known. Payments logged by earlier releases have none, and are known by
    /// their product and second.
    std::optional<std::string> TransactionID;
    /// True where the store holds the charge without its time, as it does for those that earlier releases made: such a
    /// payment, granted again from the store's history, may be one that a profile of an earlier release logged without
    /// its transaction. False where the store holds its time; none where that is not known. Only true is stored.
    std::optional<bool> EarlierRelease;

    /// Whether it may be a payment that an earlier release made.
    bool OfEarlierRelease() const { return !TransactionID || EarlierRelease == true; }
};

/// Every payment that the player has made. Sums are in US dollars.
class PaymentProfile final : public ProfileRecord, public IProfileParameterProvider {
    ENGINE_TYPE(PaymentProfile, ProfileRecord)

    void Describe(Fields& field) override;

    /// It is dated when the purchase began.
    void AddPurchase(const Purchase& purchase, std::optional<std::string> transactionID = {}) {
        AddProduct(purchase.Product, purchase.Timestamp, std::move(transactionID));
    }
    /// In its place by time, after those of the same second: the last purchase, the date and the price of the latest
    /// one, stay those of the latest one when an older payment is logged late.
    void AddProduct(const Product& product, std::int64_t unixMilliseconds,
                    std::optional<std::string> transactionID = {}, bool earlierRelease = false);
    /// Marks the payment of that transaction as one whose charge an earlier release made. Whether it changed.
    bool MarkEarlierRelease(std::string_view transactionID);
    void Clear();
    /// Whether the payment of that transaction is logged.
    bool Holds(std::string_view transactionID) const;

    const std::vector<Paylog>& Paylogs() const { return _paylogs; }
    float PaymentLST() const { return _paymentLST; }
    /// Unix seconds; 0 before the first.
    std::int64_t PaymentDate() const { return _paymentDate; }

    float GetPaymentSUM(Period period) const;
    int GetPaymentCNT(Period period) const { return static_cast<int>(Within(period).size()); }
    float GetPaymentAVG(Period period) const;
    float GetPaymentMAX(Period period) const;

    Properties Parameters() const override;

private:
    std::vector<float> Within(Period period) const;

    std::vector<Paylog> _paylogs;
    float _paymentLST = 0;
    float _paymentSUM = 0;
    float _paymentMAX = 0;
    int _paymentCNT = 0;
    std::int64_t _paymentDate = 0;
};

} // namespace Core::Purchasing
