#pragma once

#include "engine/core/Math.h"

namespace Engine {

/// One live particle, in its system's simulation space.
struct Particle {
    Vec3 Position{0};
    Vec3 Velocity{0};
    /// Degrees about each axis; z is clockwise on the screen.
    Vec3 Rotation{0};
    Vec3 Spin{0};
    float Lifetime = 1;
    float RemainingLifetime = 1;
    float StartSize = 1;
    Engine::Color StartColor;
    /// As they are now, with the lifetime curves applied.
    float Size = 1;
    Engine::Color Color;

    /// From 0 at birth to 1.
    float Age() const { return 1 - RemainingLifetime / Lifetime; }
};

} // namespace Engine
