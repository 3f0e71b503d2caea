/*
 * Picks what flies for an item in two steps, first the group by layer and then the entry by GUID.
 */
#include "fx/Core.Fly/ProjectileConfig.h"

namespace Core::Fly {

void ProjectileGroup::Describe(Fields& field) {
    field("_layer", LayerMask);
    field("_fallback", Fallback);
    field("_items", Items);
}

void ProjectileConfig::Describe(Fields& field) {
    field("_groups", _groups);
}

std::shared_ptr<IProjectile> ProjectileConfig::TryGetItem(std::string_view guid, int layer) const {
    // The layer is cut to 0..31 to keep the shift within the mask: layer 5 tests bit value 32, and
    // layer 33 wraps round to layer 1. The order of the groups matters when their masks overlap.
    const auto group = std::ranges::find_if(
        _groups, [&](const ProjectileGroup& each) { return (each.LayerMask & (1u << (layer & 31))) != 0; });
    if (group == _groups.end()) {
        return nullptr;
    }
    const auto entry = std::ranges::find_if(group->Items, [&](const auto& each) { return Require(each).Check(guid); });
    return entry == group->Items.end() ? group->Fallback : *entry;
}

} // namespace Core::Fly
