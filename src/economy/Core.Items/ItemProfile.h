#pragma once

#include "economy/Core.Items/ItemRecord.h"

namespace Core::Items {

/// The player's holdings. Records are made on first use and never removed. Recharged packs are not kept here.
class ItemProfile final : public ProfileRecord {
    ENGINE_TYPE(ItemProfile, ProfileRecord)

    void Describe(Fields& field) override;

    /// Null when there is no record yet.
    std::shared_ptr<ItemRecord> Get(PackKind kind, const ItemReference& item);
    /// In place of any that is there.
    std::shared_ptr<ItemRecord> Create(PackKind kind, const ItemReference& item);
    /// The holding, or the kind's empty pack.
    PackPtr GetPack(PackKind kind, const ItemReference& item);
    int GetAmount(const ItemReference& item) const;

private:
    /// Calls `visit` with the kind's map.
    template <class Visit>
    std::shared_ptr<ItemRecord> WithMap(PackKind kind, Visit visit);

    JsonConverterMappedList::Map<ConsumableRecord> _consumables;
    JsonConverterMappedList::Map<TransientRecord> _transient;
    JsonConverterMappedList::Map<UnlimitedRecord> _unlimited;
    JsonConverterMappedList::Map<PermanentRecord> _permanent;
};

} // namespace Core::Items
