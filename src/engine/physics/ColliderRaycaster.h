#pragma once

#include "engine/input/Raycaster.h"

namespace Engine {

/// Beside a camera, lets the pointer hit the colliders on the layers that the camera sees. They lie behind that
/// camera's canvases, and among themselves the nearest is in front.
class ColliderRaycaster final : public Raycaster {
    ENGINE_TYPE(ColliderRaycaster, Raycaster)

protected:
    void Cast(Vec2 screenPoint, std::vector<RaycastHit>& hits) override;
};

} // namespace Engine
