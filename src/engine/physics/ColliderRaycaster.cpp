/*
 * Turns a screen point into a world point through the camera beside it and reports each collider
 * there whose layer the camera sees. Without an active camera it adds no hits.
 */
#include "engine/physics/ColliderRaycaster.h"

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

namespace Engine {

void ColliderRaycaster::Cast(Vec2 screenPoint, std::vector<RaycastHit>& hits) {
    Camera* camera = Owner().GetComponent<Camera>();
    if (!camera || !camera->IsActiveAndEnabled()) {
        return;
    }
    for (const Ref<BoxCollider>& collider : Physics::CollidersAt(camera->ScreenToWorldPoint({screenPoint, 0}))) {
        if (Entity& entity = collider->Owner(); camera->Sees(entity.Layer())) {
            // Negating z puts the lower z nearer.
            hits.push_back({entity, this, camera, {.Layer = -1, .Nearness = -entity.Position().z}});
        }
    }
}

} // namespace Engine
