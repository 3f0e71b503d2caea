#pragma once

#include "engine/particles/Particle.h"
#include "engine/particles/ParticleSettings.h"
#include "engine/platform/Random.h"

#include <span>
#include <vector>

namespace Engine {

/// The births, motion and deaths of one system's particles. It has a generator of its own, so that decoration never
/// disturbs the game's random numbers.
class ParticleSimulation {
public:
    /// Begins to emit from the start of the cycle. Live particles stay.
    void Start(std::uint32_t seed);
    void StopEmitting() { _emitting = false; }
    void Clear() { _particles.clear(); }
    bool IsEmitting() const { return _emitting; }
    std::span<const Particle> Particles() const { return _particles; }

    /// `emitter` leads from the emitter's own units to the simulation space, and `worldPosition` is where it stands.
    void Step(const ParticleSettings& settings, float seconds, const Mat4& emitter, Vec3 worldPosition);
    void Emit(const ParticleSettings& settings, int count, const Mat4& emitter);

private:
    int DueByTime(const ParticleSettings& settings, float seconds);
    Particle Spawn(const ParticleSettings& settings, const Mat4& emitter);
    float Draw(Vec2 range);

    std::vector<Particle> _particles;
    Random _random{0};
    bool _emitting = false;
    double _time = 0;
    /// The fractions of a particle that earlier steps left over.
    float _owedByTime = 0;
    float _owedByDistance = 0;
    std::optional<Vec3> _lastPosition;
};

} // namespace Engine
