#pragma once

#include "shop/Core.Purchasing/PaymentProfile.h"

#include <unordered_set>

namespace Core::Purchasing {

/// Payments, and the transactions that the profile which holds them names as granted. The store's history is one too,
/// that names none.
struct PaymentRecords {
    const std::vector<Paylog>& Paylogs;
    const std::unordered_set<std::string>& Granted;
};

/// The one rule by which the game tells whether a payment is held, wherever the candidates come from (the store's
/// history, a delivery, a profile that gives way to another): the places in `candidates.Paylogs` of those that `held`
/// lacks, in order. Each payment of either side stands for one payment at most. Known by its transaction, a payment is
/// held where that side logs it or names it; a name without a log stands for one payment of its product that has no
/// transaction, as the last transaction of an earlier release does. Without a transaction, a payment is held by one of
/// its product and second that has none either. Last, a charge that an earlier release made (the store holds no time
/// for it) and a payment of its product that an earlier release logged without its transaction are one payment: a
/// charge with its time was made since, and is never taken for such a payment.
std::vector<std::size_t> Lacking(const PaymentRecords& candidates, const PaymentRecords& held);

} // namespace Core::Purchasing
