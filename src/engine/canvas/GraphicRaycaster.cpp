/*
 * Hands the pointer's position to the canvas tree for the canvas on the same entity; without an
 * active and enabled one, nothing is hit.
 */
#include "engine/canvas/GraphicRaycaster.h"

#include "engine/canvas/CanvasTree.h"

namespace Engine {

void GraphicRaycaster::Cast(Vec2 screenPoint, std::vector<RaycastHit>& hits) {
    if (const Canvas* canvas = Owner().GetComponent<Canvas>(); canvas && canvas->IsActiveAndEnabled()) {
        CanvasTree::Current().Cast(*canvas, screenPoint, *this, hits);
    }
}

} // namespace Engine
