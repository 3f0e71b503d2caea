#pragma once

#include "engine/render/Sortable.h"
#include "engine/scene/Entity.h"

namespace Engine {

class Camera;
class Raycaster;

/// Something that lies under a screen point.
struct RaycastHit {
    Ref<Entity> Target;
    Ref<Raycaster> Caster;
    /// Null for a canvas in a scene without cameras.
    Ref<Camera> SeenBy;
    /// Of two hits of one camera, that with the greater key is in front; with equal keys, that with the greater index.
    SortKey Key;
    int Index = 0;
};

/// Tells the event system what is under the pointer, while it is enabled.
class Raycaster : public Component {
    ENGINE_TYPE(Raycaster, Component)

    /// The hits of all casters, the nearest first. It works whether or not the event system is on.
    static std::vector<RaycastHit> CastAll(Vec2 screenPoint);

protected:
    /// Appends its hits, in any order.
    virtual void Cast(Vec2 screenPoint, std::vector<RaycastHit>& hits) = 0;

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
