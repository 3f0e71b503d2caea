/*
 * Steps a particle system by hand and turns its particles into the quads of a canvas graphic.
 * Creation finds the system, caps it and switches its own renderer off. From then on one of the
 * two update hooks, chosen by _fixedTime, advances it and marks the mesh dirty, so that the quads
 * follow the new particles.
 */
#include "ui/Core.UI/Helpers/UIParticleSystem.h"

namespace Core::UI {

void UIParticleSystem::Describe(Fields& field) {
    field("sprite", _sprite);
    field("fixedTime", _fixedTime);
    field("use3dRotation", _use3dRotation);
    Super::Describe(field);
}

void UIParticleSystem::Draw(Batcher& batcher, const DrawState& state) {
    if (_system) {
        DrawState placed = state;
        placed.Transform = _system->SimulationToWorld();
        Super::Draw(batcher, placed);
    }
}

void UIParticleSystem::OnCreate() {
    _system = Owner().GetComponent<ParticleSystem>();
    // Advance and BuildMesh use _system without a check, so a component that has none switches
    // itself off.
    if (!_system) {
        SetEnabled(false);
        return;
    }
    ParticleSettings& settings = _system->Settings();
    // Only ever lowers the limit: 20000 becomes 14000, 500 stays.
    settings.MaxParticles = std::min(settings.MaxParticles, MaxParticles);
    settings.Scaling = ParticleScaling::Hierarchy;
    _system->Simulate(0);

    _look.Tumbles = _use3dRotation;
    if (ParticleRenderer* renderer = Owner().GetComponent<ParticleRenderer>()) {
        _look.Stretch = renderer->Look().Stretch;
        renderer->SetEnabled(false);
    }
    if (!GetMaterial()) {
        SetMaterial(std::make_shared<Material>());
        GetMaterial()->SetBlend(BlendMode::Additive);
    }
}

void UIParticleSystem::BuildMesh(Mesh& mesh) {
    AddParticleQuads(mesh, *_system, _sprite.get(), _look);
}

void UIParticleSystem::OnUpdate() {
    if (!_fixedTime) {
        Advance();
    }
}

void UIParticleSystem::OnLateUpdate() {
    if (_fixedTime) {
        Advance();
    }
}

void UIParticleSystem::Advance() {
    _system->Simulate(Time::Delta());
    SetMeshDirty();
}

} // namespace Core::UI
