#pragma once

#include "engine/input/Raycaster.h"

namespace Engine {

/// Lets the pointer hit the graphics of the canvas beside it. A nested canvas needs one of its own.
class GraphicRaycaster final : public Raycaster {
    ENGINE_TYPE(GraphicRaycaster, Raycaster)

protected:
    void Cast(Vec2 screenPoint, std::vector<RaycastHit>& hits) override;
};

} // namespace Engine
