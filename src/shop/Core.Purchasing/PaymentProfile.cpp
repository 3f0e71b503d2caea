/*
 * Keeps the log of payments in order of time, along with running figures for the last, the sum,
 * the largest and the count. `AddProduct` is where a payment enters, and it updates log and
 * figures together. The getters that take a period ignore the stored figures and go through the
 * log again by way of `Within`, while `Parameters` mixes both kinds for its consumers.
 */
#include "shop/Core.Purchasing/PaymentProfile.h"

#include "foundation/Core.Common/TimeMachine.h"

#include <numeric>

namespace Core::Purchasing {

void Paylog::Describe(Fields& field) {
    field("ProductID", ProductID);
    field("USD", USD);
    field("Timestamp", Timestamp);
    field("TransactionID", TransactionID);
    field("EarlierRelease", EarlierRelease);
}

void PaymentProfile::Describe(Fields& field) {
    field("Paylogs", _paylogs);
    field("PaymentLST", _paymentLST);
    field("PaymentSUM", _paymentSUM);
    field("PaymentMAX", _paymentMAX);
    field("PaymentCNT", _paymentCNT);
    field("PaymentDate", _paymentDate);
}

// Searches from the back, since a new payment usually belongs at the end. With seconds 100 and 200
// logged, one at 200 goes last and becomes the latest, while one at 150 goes between them and
// changes only the sum, the largest and the count.
void PaymentProfile::AddProduct(const Product& product, std::int64_t unixMilliseconds,
                                std::optional<std::string> transactionID, bool earlierRelease) {
    const std::int64_t second = unixMilliseconds / TimeMachine::SECOND_IN_MS;
    auto place = _paylogs.end();
    while (place != _paylogs.begin() && std::prev(place)->Timestamp > second) {
        --place;
    }
    // Must be decided before the insertion, which invalidates `place`.
    if (place == _paylogs.end()) {
        _paymentDate = second;
        _paymentLST = product.USD;
    }
    _paylogs.insert(place, {product.ID, product.USD, second, std::move(transactionID),
                            earlierRelease ? std::optional(true) : std::nullopt});
    _paymentSUM += product.USD;
    _paymentMAX = std::max(_paymentMAX, product.USD);
    _paymentCNT = WrappingAdd(_paymentCNT, 1);
    SetDirty();
}

// A log without a transaction equals no id, so payments of that kind are never found here.
bool PaymentProfile::Holds(std::string_view transactionID) const {
    return !transactionID.empty() &&
           std::ranges::any_of(_paylogs, [&](const Paylog& log) { return log.TransactionID == transactionID; });
}

// Returns false both when no log has the transaction and when it is marked already, so a repeated
// call does not make the profile dirty again.
bool PaymentProfile::MarkEarlierRelease(std::string_view transactionID) {
    for (Paylog& log : _paylogs) {
        if (log.TransactionID == transactionID && log.EarlierRelease != true) {
            log.EarlierRelease = true;
            SetDirty();
            return true;
        }
    }
    return false;
}

void PaymentProfile::Clear() {
    *this = PaymentProfile();
    SetDirty();
}

float PaymentProfile::GetPaymentSUM(Period period) const {
    const std::vector<float> payments = Within(period);
    return std::accumulate(payments.begin(), payments.end(), 0.0f);
}

// An empty period gives 0 instead of a division by zero.
float PaymentProfile::GetPaymentAVG(Period period) const {
    const int count = GetPaymentCNT(period);
    return count == 0 ? 0 : GetPaymentSUM(period) / static_cast<float>(count);
}

float PaymentProfile::GetPaymentMAX(Period period) const {
    float largest = 0;
    for (const float payment : Within(period)) {
        largest = std::max(largest, payment);
    }
    return largest;
}

// Last, sum, largest and count are the stored figures; the averages and the D30 values are
// computed from the log at each call.
Properties PaymentProfile::Parameters() const {
    return {
        {"payment_lst", _paymentLST},
        {"payment_sum", _paymentSUM},
        {"payment_max", _paymentMAX},
        {"payment_cnt", _paymentCNT},
        {"payment_avg", GetPaymentAVG(Period::Total)},
        {"payment_sum_d30", GetPaymentSUM(Period::D30)},
        {"payment_max_d30", GetPaymentMAX(Period::D30)},
        {"payment_cnt_d30", GetPaymentCNT(Period::D30)},
        {"payment_avg_d30", GetPaymentAVG(Period::D30)},
        {"payment_realtime", TimeMachine::NowUnixSeconds() - _paymentDate},
    };
}

std::vector<float> PaymentProfile::Within(Period period) const {
    const std::int64_t now = TimeMachine::NowUnixSeconds();
    const std::int64_t length = PeriodExtensions::Value(period);
    std::vector<float> payments;
    for (const Paylog& log : _paylogs) {
        // A payment exactly `length` seconds old is already outside. One dated after the present
        // clock gives a negative age and is counted.
        if (now - log.Timestamp < length) {
            payments.push_back(log.USD);
        }
    }
    return payments;
}

} // namespace Core::Purchasing
