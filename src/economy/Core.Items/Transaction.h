#pragma once

#include "economy/Core.Items/TransactionContext.h"
#include "foundation/Core.Common/Collections/OrderedDictionary.h"

namespace Core::Items {

/// The usual reasons for a change. Any other word will do too: it goes to analytics as it is.
struct TransactionSource {
    static constexpr const char* ADMIN = "admin";
    static constexpr const char* INITIAL = "initial";
    static constexpr const char* RECHARGE = "recharge";
    static constexpr const char* BANK = "bank";
    static constexpr const char* OFFER = "offer";
    static constexpr const char* BUY = "buy";
    static constexpr const char* LEVEL_WIN = "level_win";
};

/// Packs that are applied together, or not at all.
class Transaction {
public:
    using ContextPtr = std::shared_ptr<TransactionContext>;

    // Without a payload it gets a new one, and without a context a plain one. A list of packs is merged.
    Transaction(PackPtr pack, std::string source, ContextPtr context = nullptr);
    Transaction(Items::Packs packs, std::string source, ContextPtr context = nullptr);
    Transaction(std::string payload, PackPtr pack, std::string source, ContextPtr context = nullptr);
    Transaction(std::string payload, Items::Packs packs, std::string source, ContextPtr context = nullptr);

    bool Empty() const;
    /// Whether one of its packs is of this item.
    bool Touches(const ItemReference& item) const;

    Transaction& AddAnalyticsParameter(const std::string& key, Value value);
    /// Each value as its text.
    Transaction& AddAnalyticsParameters(const Properties& parameters);

    std::string Payload;
    Items::Packs Packs;
    std::string Source;
    ContextPtr Context;
    Properties AnalyticsParameters;
    /// Holds back the events of its consumable packs only.
    bool IgnoreAnalytics = false;
};

/// One pack has changed a holding.
class ItemEvent final : public Event {
public:
    static constexpr std::string_view CHANGED = "ItemEvent.CHANGED";

    ItemEvent(std::string_view type, PackPtr origin, PackPtr result)
        : Event(type), Origin(std::move(origin)), Result(std::move(result)) {}

    const ItemReference& GetItem() const;

    /// The holding, of that pack's kind, before and after.
    const PackPtr Origin;
    const PackPtr Result;
};

class TransactionEvent final : public Event {
public:
    static constexpr std::string_view COMPLETE = "TransactionEvent.COMPLETE";

    TransactionEvent(std::string_view type, Items::Transaction transaction)
        : Event(type), Transaction(std::move(transaction)) {}

    const Items::Transaction Transaction;
};

} // namespace Core::Items
