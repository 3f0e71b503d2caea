/*
 * Gathers hits from the enabled casters and sorts them front to back; casters join the shared list
 * when enabled and leave it when disabled.
 */
#include "engine/input/Raycaster.h"

#include "engine/render/Camera.h"
#include "engine/render/Enabled.h"

namespace Engine {

std::vector<RaycastHit> Raycaster::CastAll(Vec2 screenPoint) {
    std::vector<RaycastHit> hits;
    for (const Ref<Raycaster>& caster : Enabled<Raycaster>::All()) {
        caster->Cast(screenPoint, hits);
    }
    // Full ties keep the order in which they were cast.
    std::ranges::stable_sort(hits, std::greater(), [](const RaycastHit& hit) {
        return std::tuple(hit.SeenBy ? hit.SeenBy->Depth() : 0, hit.Key, hit.Index);
    });
    return hits;
}

void Raycaster::OnEnable() {
    Enabled<Raycaster>::Add(this);
}

void Raycaster::OnDisable() {
    Enabled<Raycaster>::Remove(this);
}

} // namespace Engine
