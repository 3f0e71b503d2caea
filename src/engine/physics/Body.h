#pragma once

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Component.h"

#include <boost/describe/enum.hpp>

namespace Engine {

BOOST_DEFINE_ENUM_CLASS(BodyType, Static, Dynamic)

/// Lets the physics move its entity, with the box colliders on it and below it. A body has no weight and never turns;
/// its collisions are continuous, and its entity is drawn between its last two steps. Writing the entity's position
/// teleports it.
class Body final : public Component {
    ENGINE_TYPE(Body, Component)

    void Describe(Fields& field) override;

    BodyType Type() const { return _type; }
    void SetType(BodyType type);

    /// Where the physics has it, which is up to one step ahead of the entity.
    Vec2 Position();

    /// Units per second. A static body has none.
    Vec2 Velocity() const { return _solid ? _solid->Velocity() : Vec2(); }
    void SetVelocity(Vec2 velocity);

    /// Travels to `target` in the next step, unless something is in the way, and then stands still.
    void MoveTo(Vec2 target);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Physics;

    void FollowEntity();
    void BeforeStep(const std::vector<RoundedBox>& boxes, float seconds);
    void AfterStep();
    void Interpolate(float fraction);

    BodyType _type = BodyType::Static;

    std::optional<Solid> _solid; ///< While enabled.
    std::optional<Vec2> _moveTarget;
    Vec2 _previous;
    Vec2 _shown; ///< The entity's position as last seen; any other has been written from outside.
};

} // namespace Engine
