/*
 * Stamps each new purchase with a payload and a start time, and describes its fields along with
 * those of its statistic.
 */
#include "shop/Core.Purchasing/Purchase.h"

#include "foundation/Core.Common/PayloadGenerator.h"
#include "foundation/Core.Common/TimeMachine.h"

namespace Core::Purchasing {

void PurchaseStatistic::Describe(Fields& field) {
    field("Screen", Screen);
    field("Campaign", Campaign);
    field("Category", Category);
    field("Type", Type);
    field("Item", Item);
    field("Segment", Segment);
}

// The time is taken before the store is asked, in milliseconds; the payment log cuts it to
// seconds, so 1500 is logged as 1. `Metadata` stays empty here.
Purchase::Purchase(std::optional<std::string> source, Purchasing::Product product, PurchaseStatistic statistic)
    : Payload(PayloadGenerator::Generate()),
      Source(std::move(source)),
      Product(std::move(product)),
      Statistic(std::move(statistic)),
      Timestamp(TimeMachine::NowUnixMilliseconds()) {}

void Purchase::Describe(Fields& field) {
    field("Payload", Payload);
    field("Source", Source);
    field("Product", Product);
    field("Metadata", Metadata);
    field("Statistic", Statistic);
    field("Timestamp", Timestamp);
}

} // namespace Core::Purchasing
