/*
 * Builds a box collider on a new child entity, placed at the mean of the four points and sized to
 * their axis-aligned bounds.
 */
#include "foundation/Core.Common/CollidersUtilities.h"

#include "foundation/Core.Common/Extensions/EntityExtensions.h"

namespace Core {

BoxCollider* CollidersUtilities::CreateColliderFromPoints(Entity& parent, const std::vector<Vec2>& points) {
    if (points.size() != 4) {
        Log::Error("Exactly 4 points are required to create a box collider");
        return nullptr;
    }
    Entity& entity = Entity::Create("GeneratedBoxCollider");
    entity.SetParent(&parent, true);
    entity.SetPosition(Vec3(std::accumulate(points.begin(), points.end(), Vec2()) / 4.0f, 0));

    BoxCollider& collider = entity.AddComponent<BoxCollider>();
    // The fold starts from an empty rectangle at the first point, because one at the origin would
    // stretch the box to (0, 0).
    collider.SetSize(std::accumulate(points.begin(), points.end(), Rect::FromCenter(points[0], {}), ExpandTo).Size());
    return &collider;
}

} // namespace Core
