/*
 * Stores the player's records in four maps, one for each kind that is saved here, keyed by the
 * item's GUID. The maps differ in type, so Get and Create hand their work to WithMap as a generic
 * lambda, and WithMap picks the map. GetPack builds on Get and leaves the maps as they are when a
 * record is missing.
 */
#include "economy/Core.Items/ItemProfile.h"

namespace Core::Items {

void ItemProfile::Describe(Fields& field) {
    field.With<JsonConverterMappedList>("Consumables", _consumables);
    field.With<JsonConverterMappedList>("Transient", _transient);
    field.With<JsonConverterMappedList>("Unlimited", _unlimited);
    field.With<JsonConverterMappedList>("Permanent", _permanent);
}

template <class Visit>
std::shared_ptr<ItemRecord> ItemProfile::WithMap(PackKind kind, Visit visit) {
    switch (kind) {
    case PackKind::Consumable: return visit(_consumables);
    case PackKind::Transient: return visit(_transient);
    case PackKind::Unlimited: return visit(_unlimited);
    case PackKind::Permanent: return visit(_permanent);
    // Recharged ends up here; AbstractItemProvider handles that kind before it reaches the
    // profile.
    default: throw ArgumentError("The item profile keeps no packs of this kind.");
    }
}

std::shared_ptr<ItemRecord> ItemProfile::Get(PackKind kind, const ItemReference& item) {
    return WithMap(kind, [&](auto& map) {
        const auto* record = map.Find(item.Guid());
        return record ? *record : nullptr;
    });
}

std::shared_ptr<ItemRecord> ItemProfile::Create(PackKind kind, const ItemReference& item) {
    // The lambda names the map's record type, so that the new record is of the class that this map
    // holds.
    return WithMap(kind, [&]<class Record>(JsonConverterMappedList::Map<Record>& map) {
        return map[item.Guid()] = std::make_shared<Record>(item);
    });
}

PackPtr ItemProfile::GetPack(PackKind kind, const ItemReference& item) {
    if (const auto record = Get(kind, item)) {
        return record->ToPack();
    }
    switch (kind) {
    case PackKind::Transient: return std::make_shared<TransientPack>(item);
    case PackKind::Unlimited: return std::make_shared<UnlimitedPack>(item);
    case PackKind::Permanent: return std::make_shared<PermanentPack>(item);
    // Only Consumable gets this far, since Get has already thrown for a kind without a map.
    default: return Consumable(item, 0);
    }
}

int ItemProfile::GetAmount(const ItemReference& item) const {
    const auto* record = _consumables.Find(item.Guid());
    return record ? (*record)->Amount() : 0;
}

} // namespace Core::Items
