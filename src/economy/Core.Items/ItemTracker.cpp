/*
 * Listens for completed transactions and logs an analytics event for each pack that is to be
 * reported. The item manager decides whether an item is tracked, and supplies its name and the
 * holding that is left. As completion follows the last change, that holding already includes the
 * whole transaction.
 */
#include "economy/Core.Items/ItemTracker.h"

namespace Core::Items {

void ItemTracker::Inject(Injector& in) {
    in(_itemManager);
    in.Optional(_analytics);
}

void ItemTracker::Subscribe(Handlers& on) {
    on(TransactionEvent::COMPLETE, &ItemTracker::OnTransactionComplete);
}

void ItemTracker::OnTransactionComplete(const TransactionEvent& event) {
    for (const PackPtr& pack : event.Transaction.Packs) {
        // Analytics is an optional binding, so it may be absent.
        if (_analytics && !pack->Empty() && _itemManager->Track(*pack)) {
            Report(*pack, event.Transaction);
        }
    }
}

void ItemTracker::Report(const Pack& pack, const Transaction& transaction) {
    const ItemReference& item = pack.Reference();
    std::string name = _itemManager->Transcribe(item);
    Properties parameters;
    bool got = true;
    // A consumable whose transaction ignores analytics falls through to the final branch and is
    // not logged; a transient pack ends there too.
    if (const auto* consumable = pack.As<ConsumablePack>(); consumable && !transaction.IgnoreAnalytics) {
        got = consumable->Amount() > 0;
        // Converted before taking the absolute value, which an int could not hold for its lowest
        // number.
        parameters = {{"param_a", Truncate(std::abs(double(consumable->Amount())))},
                      {"param_b", _itemManager->GetAmount(item)}};
    } else if (const auto* unlimited = pack.As<UnlimitedPack>()) {
        name = "u" + name;
        parameters = {{"param_a", std::abs(float(unlimited->Period()))},
                      {"param_b", _itemManager->Get<UnlimitedPack>(item)->Period()}};
    } else if (const auto* permanent = pack.As<PermanentPack>()) {
        // Combining with no flags fills in both pairs, so a lone Unacquired (1) becomes 5 and
        // compares equal to the empty status.
        got = CombineStatus(permanent->Status(), {}) != MakeStatus(false, false);
    } else {
        return;
    }
    parameters.Merge("param_str_b", name)
        .Merge("param_str_c", transaction.Source)
        .Merge(transaction.AnalyticsParameters, pack.Kind() == PackKind::Consumable);
    _analytics->LogEvent(got ? "item_got" : "item_spend", parameters);
}

} // namespace Core::Items
