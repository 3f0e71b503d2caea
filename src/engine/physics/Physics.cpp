/*
 * Steps the world in the physics phase and places the entities in the tick phase. Each step sorts
 * the colliders' boxes by owning body, hands them over, moves the world, then lets the bodies end
 * their `MoveTo`.
 */
#include "engine/physics/Physics.h"

#include "engine/core/PerRun.h"
#include "engine/scene/Entity.h"
#include "engine/tasks/FrameLoop.h"

namespace Engine {

Physics::Physics() {
    FrameLoop::On(Phase::Physics).Connect([] { PerRun<Physics>().Step(); });
    FrameLoop::On(Phase::Tick).Connect([] { PerRun<Physics>().Interpolate(); });
}

std::vector<Ref<BoxCollider>> Physics::CollidersAt(Vec2 point) {
    std::vector<Ref<BoxCollider>> hits;
    std::ranges::copy_if(PerRun<Physics>()._colliders.Items(), std::back_inserter(hits),
                         [&](const Ref<BoxCollider>& collider) { return collider->WorldBox().Contains(point); });
    return hits;
}

PhysicsWorld& Physics::Add(Body& body) {
    _bodies.Add(&body);
    return _world;
}

void Physics::Step() {
    // With no dynamic body the whole step is skipped, and move targets stay pending.
    if (std::ranges::none_of(_bodies.Items(),
                             [](const Ref<Body>& body) { return body->Type() == BodyType::Dynamic; })) {
        return;
    }
    std::unordered_map<Body*, std::vector<RoundedBox>> boxes;
    for (const Ref<BoxCollider>& collider : _colliders.Items()) {
        Body* owner = OwnerOf(*collider);
        RoundedBox box = collider->WorldBox();
        // Both positions come from the scene, so the offset is right even while the solid is ahead
        // of its entity. Bodies never turn, so subtracting is enough.
        box.Center -= owner ? Vec2(owner->Owner().Position()) : Vec2();
        boxes[owner].push_back(box);
    }
    // Colliders without a body are filed under null; if there are none, the empty list clears the
    // old scenery.
    _scenery.SetBoxes(boxes[nullptr]);
    for (const Ref<Body>& body : _bodies.Items()) {
        body->BeforeStep(boxes[body.Get()], Time::FixedDelta);
    }
    _world.Step(Time::FixedDelta);
    for (const Ref<Body>& body : _bodies.Items()) {
        body->AfterStep();
    }
}

void Physics::Interpolate() {
    for (const Ref<Body>& body : _bodies.Items()) {
        body->Interpolate(Time::FixedFraction());
    }
}

// A body has a solid only while enabled, so the colliders of a disabled one pass to the next body
// above, or to the scenery.
Body* Physics::OwnerOf(const BoxCollider& collider) {
    for (Entity* entity = &collider.Owner(); entity; entity = entity->Parent()) {
        if (Body* body = entity->GetComponent<Body>(); body && body->_solid) {
            return body;
        }
    }
    return nullptr;
}

} // namespace Engine
