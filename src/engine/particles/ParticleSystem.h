#pragma once

#include "engine/particles/ParticleSimulation.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Emits and moves particles in scaled time. A `ParticleRenderer` beside it draws them in the world; anything else can
/// read them back. Once `Simulate` has been called, the system no longer advances by itself.
class ParticleSystem final : public Component {
    ENGINE_TYPE(ParticleSystem, Component)

    void Describe(Fields& field) override;

    ParticleSettings& Settings() { return _settings; }
    const ParticleSettings& Settings() const { return _settings; }

    /// Does nothing to a system that is emitting already.
    void Play(bool withChildren = true);
    /// Stops emitting; live particles run out.
    void Stop(bool withChildren = true);
    void Clear(bool withChildren = true);
    void Emit(int count);
    /// Advances this system alone, by hand.
    void Simulate(float seconds);

    bool IsEmitting() const { return _simulation.IsEmitting(); }
    bool IsAlive() const { return IsEmitting() || !Particles().empty(); }
    /// Oldest first.
    std::span<const Particle> Particles() const { return _simulation.Particles(); }

    Mat4 SimulationToWorld() const;
    /// What a particle's size is multiplied by to give its size in the simulation space.
    float SizeScale() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

private:
    void ForSystems(bool withChildren, void (*action)(ParticleSystem&));
    void Advance(float seconds);
    Mat4 EmitterToWorld() const;
    Mat4 EmitterToSimulation() const;

    ParticleSettings _settings;
    ParticleSimulation _simulation;
    bool _steppedByHand = false;
    bool _needsPrewarm = false;
};

} // namespace Engine
