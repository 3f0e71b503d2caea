#pragma once

#include "engine/particles/ParticleQuads.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace Engine {

/// A stretched particle points along its motion, and trails behind.
BOOST_DEFINE_ENUM_CLASS(ParticleRenderMode, Billboard, Stretch)

/// Draws the particles of the system on its entity, each as a square of its sprite.
class ParticleRenderer final : public Renderer {
    ENGINE_TYPE(ParticleRenderer, Renderer)

    void Describe(Fields& field) override;
    void Draw(Batcher& batcher, const Camera& camera) override;

    const std::shared_ptr<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { _sprite = std::move(sprite); }
    const std::shared_ptr<Material>& GetMaterial() const { return _material; }
    void SetMaterial(std::shared_ptr<Material> material) { _material = std::move(material); }
    /// Tints every particle.
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    ParticleLook Look() const;

private:
    std::shared_ptr<Sprite> _sprite;
    std::shared_ptr<Material> _material;
    Color _color;
    ParticleRenderMode _mode = ParticleRenderMode::Billboard;
    /// A stretched particle's length, in sizes.
    float _lengthScale = 2;
    MaskInteraction _maskInteraction = MaskInteraction::None;

    Ref<ParticleSystem> _system;
    Mesh _mesh;
};

} // namespace Engine
