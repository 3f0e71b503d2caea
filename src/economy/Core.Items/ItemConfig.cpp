/*
 * Maps the fields of the item settings to the keys under which they are stored; ItemConfig adds
 * three of its own to the shared ones.
 */
#include "economy/Core.Items/ItemConfig.h"

namespace Core::Items {

void RechargeableConfig::Describe(Fields& field) {
    field("_item", Item);
    field("_interval", Interval);
    field("_maximum", Maximum);
    field("_restore", Restore);
    field("_cleanup", Cleanup);
    // Unlike its neighbours, this key has no leading underscore, and stored data has to spell it
    // so.
    field("ignoreAnalytics", IgnoreAnalytics);
}

void AbstractItemConfig::Describe(Fields& field) {
    field("_items", Items);
    field("_rechargeables", Rechargeables);
    field("_initialItems", InitialItems);
}

void ItemConfig::Describe(Fields& field) {
    field("_soft", Soft);
    field("_hard", Hard);
    field("_meta", Meta);
    Super::Describe(field);
}

} // namespace Core::Items
