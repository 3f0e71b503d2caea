/*
 * Names the fields of each kind of projectile entry and decides whether a group serves an item. A
 * derived entry lists its own fields first and then passes on to its base, so the limits and the
 * template come last.
 */
#include "fx/Core.Fly/Projectile.h"

namespace Core::Fly {

void ProjectileEntry::Describe(Fields& field) {
    field("_limitMin", _limitMin);
    field("_limitMax", _limitMax);
    field("_projectile", _projectile);
}

void ProjectileItem::Describe(Fields& field) {
    field("_itemReference", _itemReference);
    Super::Describe(field);
}

void ProjectileUnlimitedItem::Describe(Fields& field) {
    field("_unlimitedLimitMin", _unlimitedLimitMin);
    field("_unlimitedLimitMax", _unlimitedLimitMax);
    field("_unlimited", _unlimited);
    Super::Describe(field);
}

void ProjectileItemGroup::Describe(Fields& field) {
    field("_itemConfig", _itemConfig);
    Super::Describe(field);
}

// Compares the key with each item's GUID in turn and stops at the first match; an empty catalogue
// serves nothing.
bool ProjectileItemGroup::Check(std::string_view key) const {
    return std::ranges::any_of(Require(_itemConfig).Items,
                               [&](const Items::ItemReference& item) { return item.Guid() == key; });
}

} // namespace Core::Fly
