#pragma once

#include "engine/core/Math.h"

#include <memory>
#include <vector>

class b2Body;
class b2World;

namespace Engine {

/// A box with a margin of `Radius` all round, which rounds its corners. World units.
struct RoundedBox {
    Vec2 Center{0};
    Vec2 HalfSize{0};
    float Angle = 0; ///< Radians, counter-clockwise.
    float Radius = 0;

    bool Contains(Vec2 point) const;
    /// Alike but for rounding errors.
    bool IsNear(const RoundedBox& other) const;
};

/// Solids seen from above: no gravity, friction, bounce or spin.
class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();

    /// No solid travels more than 2 units in one step, and none passes through a static one.
    void Step(float seconds);

private:
    friend class Solid;
    std::shared_ptr<b2World> _world;
};

/// A rigid group of boxes in a world; static at first.
class Solid {
public:
    Solid(PhysicsWorld& world, Vec2 position);
    Solid(const Solid&) = delete;
    Solid& operator=(const Solid&) = delete;
    ~Solid();

    /// Relative to the solid's position. Setting the same boxes again costs next to nothing.
    void SetBoxes(const std::vector<RoundedBox>& boxes);
    void SetDynamic(bool dynamic);

    Vec2 Position() const;
    void Teleport(Vec2 position);
    Vec2 Velocity() const;
    void SetVelocity(Vec2 velocity);

private:
    /// The shapes of `_boxes`, which depend on the type.
    void MakeFixtures();

    std::shared_ptr<b2World> _world;
    b2Body* _body;
    std::vector<RoundedBox> _boxes;
};

} // namespace Engine
