/*
 * Logs a purchase as one analytics event, with its price in hundredths; the purchase must have its
 * metadata by then.
 */
#include "shop/Core.Purchasing/PurchaseTracker.h"

namespace Core::Purchasing {

void PurchaseTracker::Track(const Purchase& purchase) {
    const PurchaseMetadata& metadata = Require(purchase.Metadata);
    // Rounding comes before truncation: 4.99 times 100 falls just under 499 as a float.
    const int cents = Truncate(std::nearbyint(static_cast<float>(metadata.Price) * 100.0f));
    _analytics->LogEvent("shop_purchase", {{"param_a", cents},
                                           {"param_str_a", purchase.Statistic.Item},
                                           {"param_str_b", metadata.Currency},
                                           {"param_str_c", "offer"}});
}

} // namespace Core::Purchasing
