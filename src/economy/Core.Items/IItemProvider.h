#pragma once

#include "economy/Core.Items/Pack.h"

namespace Core::Items {

class ItemRecord;
using ItemList = std::vector<ItemReference>;

/// Stands between the item manager and the records of some of the items.
class IItemProvider {
public:
    virtual ~IItemProvider() = default;

    /// Every item that it serves.
    virtual ItemList GetItems() const = 0;
    // What the cheat panel offers of each kind.
    virtual ItemList Consumable() const = 0;
    virtual ItemList Unlimited() const = 0;
    virtual ItemList Permanent() const = 0;
    /// The items whose changes analytics does not hear of.
    virtual ItemList Untracked() const = 0;

    /// The holding as a pack of that kind. Creates no record.
    virtual PackPtr Peek(PackKind kind, const ItemReference& item) = 0;
    /// The same, but creates the record if need be, as do all that follow.
    virtual PackPtr Get(PackKind kind, const ItemReference& item) = 0;
    /// Whether the pack, or with `negate` its opposite, may be applied.
    virtual bool Check(const Pack& pack, bool negate) = 0;
    virtual bool Apply(const Pack& pack) = 0;
    virtual std::shared_ptr<ItemRecord> Fetch(PackKind kind, const ItemReference& item) = 0;

    /// The consumable count.
    virtual int GetAmount(const ItemReference& item) = 0;
};

} // namespace Core::Items
