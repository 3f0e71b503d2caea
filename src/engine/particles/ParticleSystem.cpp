/*
 * Runs a `ParticleSimulation` through the life of its component: enabling may start it, each late
 * update advances it, and disabling stops and empties it. `Advance` cuts the elapsed time into
 * short steps. The chosen space decides where the emitter's matrix applies: at birth for world
 * space, or when the particles are read for local space.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/core/PerRun.h"
#include "engine/fields/Fields.h"
#include "engine/scene/Entity.h"
#include "engine/tasks/FrameLoop.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Engine {
namespace {

constexpr float LongestStep = 1.f / 30;
// With `LongestStep` this covers 20 seconds; beyond that the steps grow longer, so no time is
// lost.
constexpr int MostSteps = 600;

// The last seed given out, so that each start within a run takes the next one.
struct Seeds {
    std::uint32_t last = 0;
};

} // namespace

void ParticleSystem::Describe(Fields& field) {
    _settings.Describe(field);
    Super::Describe(field);
}

void ParticleSystem::Play(bool withChildren) {
    ForSystems(withChildren, [](ParticleSystem& system) {
        if (!system.IsEmitting()) {
            system._simulation.Start(++PerRun<Seeds>().last);
            system._needsPrewarm = system._settings.Prewarm && system._settings.Loop;
        }
    });
}

void ParticleSystem::Stop(bool withChildren) {
    ForSystems(withChildren, [](ParticleSystem& system) { system._simulation.StopEmitting(); });
}

void ParticleSystem::Clear(bool withChildren) {
    ForSystems(withChildren, [](ParticleSystem& system) { system._simulation.Clear(); });
}

void ParticleSystem::Emit(int count) {
    _simulation.Emit(_settings, count, EmitterToSimulation());
}

void ParticleSystem::Simulate(float seconds) {
    _steppedByHand = true;
    Advance(seconds);
}

Mat4 ParticleSystem::SimulationToWorld() const {
    return _settings.Space == SimulationSpace::Local ? EmitterToWorld() : Mat4(1);
}

float ParticleSystem::SizeScale() const {
    // In local space this is 1, because `SimulationToWorld` carries the scale there.
    return glm::length(Vec3(EmitterToSimulation()[0]));
}

void ParticleSystem::OnEnable() {
    if (_settings.PlayOnEnable) {
        Play(false);
    }
}

void ParticleSystem::OnDisable() {
    Stop(false);
    Clear(false);
}

void ParticleSystem::OnLateUpdate() {
    if (!_steppedByHand) {
        Advance(Time::Delta());
    }
}

// `action` is a plain function pointer, so the lambdas passed here cannot capture anything.
void ParticleSystem::ForSystems(bool withChildren, void (*action)(ParticleSystem&)) {
    action(*this);
    if (withChildren) {
        for (const Ref<ParticleSystem>& system : Owner().GetComponentsInChildren<ParticleSystem>()) {
            action(*system);
        }
    }
}

void ParticleSystem::Advance(float seconds) {
    if (!IsAlive()) {
        return;
    }
    // Not when it starts, because an effect is usually put in its place after that.
    if (std::exchange(_needsPrewarm, false)) {
        seconds += _settings.Duration;
    }
    const Mat4 emitter = EmitterToSimulation();
    // A cycle of 5 seconds to prewarm and a frame of 0.02 make 151 steps. Zero seconds make none,
    // so the division below is never reached.
    const int steps = std::min(CeilToInt(seconds / LongestStep), MostSteps);
    for (int i = 0; i < steps; ++i) {
        // The position is the same for all the steps, so the first one accounts for the whole
        // distance travelled.
        _simulation.Step(_settings, seconds / steps, emitter, Owner().Position());
    }
}

Mat4 ParticleSystem::EmitterToWorld() const {
    const Entity& entity = Owner();
    if (_settings.Scaling == ParticleScaling::Hierarchy) {
        return entity.LocalToWorld();
    }
    // Takes the entity's position and rotation but only its own scale, which is applied first.
    const Mat4 placed = glm::translate(Mat4(1), entity.Position()) * glm::mat4_cast(entity.Rotation());
    return glm::scale(placed, entity.LocalScale());
}

// Followed by `SimulationToWorld`, this gives `EmitterToWorld` in either space, so the emitter's
// transform is applied exactly once.
Mat4 ParticleSystem::EmitterToSimulation() const {
    return _settings.Space == SimulationSpace::Local ? Mat4(1) : EmitterToWorld();
}

} // namespace Engine
