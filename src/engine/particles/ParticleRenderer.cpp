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
    if (!_system) {
        _system = Owner().GetComponent<ParticleSystem>();
    }
    if (!_system || _system->Particles().empty()) {
        return;
    }
    const Rect picture = _sprite ? _sprite->Uv() : Rect{0, 0, 1, 1};
    const std::optional<ParticleSheet>& sheet = _system->Settings().Sheet;
    const float sizeScale = _system->SizeScale();
    _mesh.Clear();
    for (const Particle& particle : _system->Particles()) {
        AddQuad(particle, sizeScale, sheet ? PartOf(picture, sheet->FrameAt(particle.Age())) : picture);
    }
    batcher.Submit(_mesh, {.Transform = _system->SimulationToWorld(),
                           .Tint = _color,
                           .Texture = _sprite ? _sprite->GetTexture().get() : nullptr,
                           .Material = _material.get(),
                           .MaskInteraction = _maskInteraction});
}

void ParticleRenderer::AddQuad(const Particle& particle, float sizeScale, Rect uv) {
    const bool stretched = _mode == ParticleRenderMode::Stretch;
    const float size = particle.Size * sizeScale;
    const float length = stretched ? size * _lengthScale : size;
    const Quat turn(stretched ? Vec3(0, 0, std::atan2(particle.Velocity.y, particle.Velocity.x))
                              : -glm::radians(particle.Rotation));
    _mesh.AddQuad({size / 2 - length, -size / 2, length, size}, uv, particle.Color);
    for (Vertex& vertex : std::span(_mesh.Vertices).last(4)) {
        vertex.Position = particle.Position + turn * vertex.Position;
    }
}

} // namespace Engine
