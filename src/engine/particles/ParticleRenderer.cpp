/*
 * Draws the particle system of its own entity, rebuilding one mesh from the live particles at each
 * draw and submitting it as a whole.
 */
#include "engine/particles/ParticleRenderer.h"

#include "engine/fields/Fields.h"
#include "engine/scene/Entity.h"

namespace Engine {

void ParticleRenderer::Describe(Fields& field) {
    field("sprite", _sprite);
    field("material", _material);
    field("color", _color);
    field("mode", _mode);
    field("lengthScale", _lengthScale);
    field("maskInteraction", _maskInteraction);
    Super::Describe(field);
}

void ParticleRenderer::Draw(Batcher& batcher, const Camera&) {
    // Looked up at the first draw and then kept; while there is none, each draw tries again.
    if (!_system) {
        _system = Owner().GetComponent<ParticleSystem>();
    }
    if (!_system || _system->Particles().empty()) {
        return;
    }
    // AddParticleQuads only appends, so the last draw's quads must go first.
    _mesh.Clear();
    AddParticleQuads(_mesh, *_system, _sprite.get(), Look());
    batcher.Submit(_mesh, {.Transform = _system->SimulationToWorld(),
                           .Tint = _color,
                           .Texture = _sprite ? _sprite->GetTexture().get() : nullptr,
                           .Material = _material.get(),
                           .MaskInteraction = _maskInteraction});
}

ParticleLook ParticleRenderer::Look() const {
    // Tumbles keeps its default of true, so an unstretched particle turns about all three axes.
    return {.Stretch = _mode == ParticleRenderMode::Stretch ? std::optional(_lengthScale) : std::nullopt};
}

} // namespace Engine
