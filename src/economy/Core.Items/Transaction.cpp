/*
 * Builds transactions and answers questions about their packs. The constructors all end in the one
 * that takes a payload and a list, which merges the packs and fills in a missing context.
 * Analytics parameters are added afterwards through calls that can be chained.
 */
#include "economy/Core.Items/Transaction.h"

#include "economy/Core.Items/PackExtensions.h"
#include "foundation/Core.Common/PayloadGenerator.h"

namespace Core::Items {

Transaction::Transaction(PackPtr pack, std::string source, ContextPtr context)
    : Transaction(Items::Packs{std::move(pack)}, std::move(source), std::move(context)) {}

Transaction::Transaction(Items::Packs packs, std::string source, ContextPtr context)
    : Transaction(PayloadGenerator::Generate(), std::move(packs), std::move(source), std::move(context)) {}

Transaction::Transaction(std::string payload, PackPtr pack, std::string source, ContextPtr context)
    : Transaction(std::move(payload), Items::Packs{std::move(pack)}, std::move(source), std::move(context)) {}

Transaction::Transaction(std::string payload, Items::Packs packs, std::string source, ContextPtr context)
    : Payload(std::move(payload)),
      Packs(MergePacks(std::move(packs))),
      Source(std::move(source)),
      Context(context ? std::move(context) : std::make_shared<TransactionContext>()) {}

bool Transaction::Empty() const {
    // True for a list without packs. The packs are dereferenced here, which is why the constructor
    // must have dropped the nulls.
    return std::ranges::all_of(Packs, &Pack::Empty);
}

bool Transaction::Touches(const ItemReference& item) const {
    return std::ranges::any_of(Packs, [&](const PackPtr& pack) { return pack && pack->Reference() == item; });
}

Transaction& Transaction::AddAnalyticsParameter(const std::string& key, Value value) {
    AnalyticsParameters.Set(key, std::move(value));
    return *this;
}

Transaction& Transaction::AddAnalyticsParameters(const Properties& parameters) {
    for (const auto& [key, value] : parameters) {
        // Turned into text first, unlike a value that is passed to AddAnalyticsParameter directly.
        AddAnalyticsParameter(key, value.ToString());
    }
    return *this;
}

const ItemReference& ItemEvent::GetItem() const {
    // An event whose two sides name different items has no single answer, so it throws.
    // Rechargeable::OnItemChange compares the two references itself and just ignores such an
    // event.
    if (Require(Origin).Reference() != Require(Result).Reference()) {
        throw ArgumentError("Item references do not match: {} vs {}", Origin->ToString(), Result->ToString());
    }
    return Origin->Reference();
}

} // namespace Core::Items
