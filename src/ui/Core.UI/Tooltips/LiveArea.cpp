#include "ui/Core.UI/Tooltips/LiveArea.h"

#include "engine/canvas/GraphicRaycaster.h"
#include "engine/input/Raycaster.h"

namespace Core::UI {

bool InterfaceTakesTouchAt(Vec2 screenPoint, const Entity* passedOver) {
    return std::ranges::any_of(Raycaster::CastAll(screenPoint), [&](const RaycastHit& hit) {
        const Entity* reached = hit.Target.Get();
        if (!reached || !Is<GraphicRaycaster>(*hit.Caster)) {
            return false;
        }
        for (const Entity* at = reached; passedOver && at; at = at->Parent()) {
            if (at == passedOver) {
                return false;
            }
        }
        const Entity* parent = reached->Parent();
        return !(parent && parent->Name().find("Veil") != std::string::npos);
    });
}

} // namespace Core::UI
