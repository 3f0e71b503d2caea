#pragma once

#include "engine/render/Renderer.h"

namespace Engine {

/// Draws a mesh that another component makes, and may share.
class MeshRenderer final : public Renderer {
    ENGINE_TYPE(MeshRenderer, Renderer)

    void Describe(Fields& field) override;
    void Draw(Batcher& batcher, const Camera& camera) override;

    const std::shared_ptr<const Mesh>& GetMesh() const { return _mesh; }
    void SetMesh(std::shared_ptr<const Mesh> mesh) { _mesh = std::move(mesh); }
    const std::shared_ptr<Material>& GetMaterial() const { return _material; }
    void SetMaterial(std::shared_ptr<Material> material) { _material = std::move(material); }
    MaskInteraction GetMaskInteraction() const { return _maskInteraction; }
    void SetMaskInteraction(MaskInteraction interaction) { _maskInteraction = interaction; }
    /// Take precedence over the material's, for this renderer alone.
    MaterialProperties& Properties() { return _properties; }

private:
    std::shared_ptr<const Mesh> _mesh;
    std::shared_ptr<Material> _material;
    MaskInteraction _maskInteraction = MaskInteraction::None;
    MaterialProperties _properties;
};

} // namespace Engine
