#pragma once

#include "engine/core/RefList.h"
#include "engine/physics/Body.h"
#include "engine/physics/BoxCollider.h"

namespace Engine {

/// Steps the enabled bodies and colliders. Their shapes are read off the scene before each step, so re-parenting,
/// scaling or replacing a body needs no notice.
class Physics {
public:
    Physics();

    /// The enabled colliders that cover a world point.
    static std::vector<Ref<BoxCollider>> CollidersAt(Vec2 point);

private:
    friend class Body;
    friend class BoxCollider;

    PhysicsWorld& Add(Body& body);
    void Remove(Body& body) { _bodies.Remove(&body); }
    void Add(BoxCollider& collider) { _colliders.Add(&collider); }
    void Remove(BoxCollider& collider) { _colliders.Remove(&collider); }

    void Step();
    void Interpolate();
    static Body* OwnerOf(const BoxCollider& collider);

    PhysicsWorld _world;
    Solid _scenery{_world, {}};
    RefList<Body> _bodies;
    RefList<BoxCollider> _colliders;
};

} // namespace Engine
