#pragma once

#include "shop/Core.Purchasing/Product.h"
#include "shop/Core.Purchasing/PurchaseMetadata.h"

namespace Core::Purchasing {

struct PurchaseCategory {
    static constexpr const char* INVENTORY = "inventory";
    static constexpr const char* BANK = "bank";
    static constexpr const char* OFFER = "offer";
};

/// Where a purchase was made, for analytics.
struct PurchaseStatistic {
    void Describe(Fields& field);

    std::optional<std::string> Screen;
    std::optional<std::string> Campaign;
    std::optional<std::string> Category;
    std::optional<std::string> Type;
    std::optional<std::string> Item;
    std::optional<std::string> Segment;
};

/// One act of buying.
class Purchase final : public Object {
    ENGINE_TYPE(Purchase, Object)

    explicit Purchase(std::optional<std::string> source = {}, Purchasing::Product product = {},
                      PurchaseStatistic statistic = {});

    void Describe(Fields& field) override;

    /// Unique; its reward is stored under it too.
    std::string Payload;
    /// The id of the buyer's `IInventoryHandler`. None for a purchase of which no record was left.
    std::optional<std::string> Source;
    Purchasing::Product Product;
    /// None until the store has confirmed it.
    std::optional<PurchaseMetadata> Metadata;
    PurchaseStatistic Statistic;
    /// When it began, in Unix milliseconds.
    std::int64_t Timestamp;
};

using PurchasePtr = std::shared_ptr<Purchase>;

/// `Timeout` means that the player gave up waiting; the store may still deliver.
BOOST_DEFINE_ENUM_CLASS(PurchaseStatus, Success, Failure, Timeout)

struct PurchaseResult {
    PurchasePtr Purchase;
    PurchaseStatus Status = PurchaseStatus::Failure;
    StoreFailureReason Reason = StoreFailureReason::Unknown;
};

} // namespace Core::Purchasing
