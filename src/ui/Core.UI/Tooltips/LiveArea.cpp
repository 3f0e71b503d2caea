/*
 * Hides a piece of interface while at least one object claims its place, and tells whether the
 * interface takes a touch at a point. Claims are kept by identity, and disabling drops them all.
 */
#include "ui/Core.UI/Tooltips/LiveArea.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/GraphicRaycaster.h"
#include "engine/input/Raycaster.h"

namespace Core::UI {

void GivesWay::GiveWayTo(const Object& to) {
    // A repeated claim counts once, so a single TakeBack ends it.
    if (std::ranges::find(_to, &to) == _to.end()) {
        _to.push_back(&to);
        Show(false);
    }
}

void GivesWay::TakeBack(const Object& from) {
    std::erase(_to, &from);
    // The piece comes back only when the last claim is gone.
    if (_to.empty()) {
        Show(true);
    }
}

void GivesWay::OnDisable() {
    _to.clear();
    Show(true);
}

void GivesWay::Show(bool shown) {
    CanvasGroup& group = Owner().GetOrAddComponent<CanvasGroup>();
    group.SetAlpha(shown ? 1.0f : 0.0f);
    group.SetInteractable(shown);
    group.SetBlocksRaycasts(shown);
}

bool InterfaceTakesTouchAt(Vec2 screenPoint, const Entity* passedOver) {
    return std::ranges::any_of(Raycaster::CastAll(screenPoint), [&](const RaycastHit& hit) {
        const Entity* reached = hit.Target.Get();
        if (!reached || !Is<GraphicRaycaster>(*hit.Caster)) {
            return false;
        }
        // A hit on the passed-over entity or anything below it does not count.
        for (const Entity* at = reached; passedOver && at; at = at->Parent()) {
            if (at == passedOver) {
                return false;
            }
        }
        // Nor does a hit whose direct parent has "Veil" in its name.
        const Entity* parent = reached->Parent();
        return !(parent && parent->Name().find("Veil") != std::string::npos);
    });
}

} // namespace Core::UI
