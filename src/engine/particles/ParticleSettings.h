#pragma once

#include "engine/core/Enums.h"
#include "engine/core/Math.h"
#include "engine/tween/Curve.h"

#include <optional>
#include <vector>

namespace Engine {

class Fields;

// A `Vec2` called a range holds the two ends between which each particle draws its own value.

enum class SimulationSpace { Local, World };
BOOST_DESCRIBE_ENUM(SimulationSpace, Local, World)

/// Which scale sizes the particles: the entity's in the world, or its own alone.
enum class ParticleScaling { Hierarchy, Local };
BOOST_DESCRIBE_ENUM(ParticleScaling, Hierarchy, Local)

struct ParticleBurst {
    /// Seconds into each cycle.
    float Time = 0;
    int Count = 0;

    void Describe(Fields& field);
};

/// A circle sends each particle away from its centre; a box sends it anywhere within the spread.
BOOST_DEFINE_ENUM_CLASS(EmitterKind, Circle, Box)

/// Where particles are born, and which way they set out.
struct EmitterShape {
    EmitterKind Kind = EmitterKind::Circle;
    /// Range of distances from a circle's centre.
    Vec2 Radius{0};
    /// Of a box.
    Vec2 Size{0};
    /// Degrees, anticlockwise from +x.
    float Direction = 90;
    /// The whole angle around the direction, in degrees.
    float Spread = 360;

    void Describe(Fields& field);
};

struct ColorKey {
    /// Fraction of the lifetime.
    float Time = 0;
    Engine::Color Color;

    void Describe(Fields& field);
};

/// Plays the tiles of the picture over each particle's life. Rows count from the bottom.
struct ParticleSheet {
    int Columns = 1;
    int Rows = 1;
    /// Plays this row alone.
    std::optional<int> Row;
    int Cycles = 1;
    /// Progress through the tiles over the lifetime; even when absent.
    std::optional<Curve> FrameOverTime;

    /// As fractions of the picture. `age` runs from 0 to 1.
    Rect FrameAt(float age) const;

    void Describe(Fields& field);
};

struct ParticleSettings {
    /// Seconds that one cycle of emission lasts.
    float Duration = 1;
    bool Loop = false;
    /// A looping system starts as if it had run for a cycle.
    bool Prewarm = false;
    bool PlayOnEnable = true;
    float StartDelay = 0;
    int MaxParticles = 1000;
    SimulationSpace Space = SimulationSpace::Local;
    ParticleScaling Scaling = ParticleScaling::Hierarchy;

    /// Particles a second.
    float Rate = 0;
    /// Particles for each unit that the emitter moves.
    float RateOverDistance = 0;
    std::vector<ParticleBurst> Bursts;
    EmitterShape Shape;

    /// Ranges, in seconds, units a second, units, degrees clockwise and degrees a second.
    Vec2 Lifetime{1};
    Vec2 Speed{0};
    Vec2 Size{1};
    Vec2 Rotation{0};
    Vec2 Spin{0};
    /// Range of degrees a second about x and y, which makes confetti flutter.
    Vec2 Tumble{0};
    /// Each particle takes one of these; white when there are none.
    std::vector<Engine::Color> Colors;

    /// Units a second squared.
    Vec2 Gravity{0};
    /// The rate at which speed decays, per second.
    float Drag = 0;
    std::optional<Curve> SizeOverLifetime;
    /// Multiplies the particle's colour. In order of time.
    std::vector<ColorKey> ColorOverLifetime;
    std::optional<ParticleSheet> Sheet;

    void Describe(Fields& field);
};

} // namespace Engine
