#pragma once

#include "engine/render/MeshRenderer.h"
#include "fx/Tools.VFX/CustomSpriteInfo.h"

namespace Tools::VFX::Runtime::CustomSprites {

/// Shows a `CustomSpriteInfo` through the `MeshRenderer` on its entity. What it shows is fixed when it is created:
/// from then on the setters are ignored.
class CustomSpriteRenderer final : public Engine::Component {
    ENGINE_TYPE(CustomSpriteRenderer, Engine::Component)

    void Describe(Engine::Fields& field) override;

    const std::shared_ptr<CustomSpriteInfo>& SpriteInfo() const { return _spriteInfo; }
    void SetSpriteInfo(std::shared_ptr<CustomSpriteInfo> info) { Author(_spriteInfo, std::move(info)); }
    const std::shared_ptr<Engine::Material>& GetMaterial() const { return _material; }
    void SetMaterial(std::shared_ptr<Engine::Material> material) { Author(_material, std::move(material)); }
    /// Whether the shader is given four random numbers that differ from object to object.
    bool UseRandomOffset() const { return _useRandomOffset; }
    void SetUseRandomOffset(bool use) { Author(_useRandomOffset, use); }
    Engine::MaskInteraction GetMaskInteraction() const { return _maskInteraction; }
    void SetMaskInteraction(Engine::MaskInteraction interaction) { Author(_maskInteraction, interaction); }

protected:
    void OnCreate() override;
    void OnLateUpdate() override;
    void OnDestroy() override;

private:
    template <class T>
    void Author(T& member, T value) {
        if (!_meshRenderer) {
            member = std::move(value);
        }
    }

    void SetMesh();
    bool IsInstanced() const;
    void SetupMaterialPropertyBlock(Engine::Quat rotation, Engine::Vec3 scale);

    std::shared_ptr<CustomSpriteInfo> _spriteInfo;
    std::shared_ptr<Engine::Material> _material;
    bool _useRandomOffset = false;
    Engine::MaskInteraction _maskInteraction = Engine::MaskInteraction::None;

    Engine::Ref<Engine::MeshRenderer> _meshRenderer;
    CustomSpriteInfo::Lease _lease;
    Engine::Vec4 _random;
    /// As last sent to the shader.
    Engine::Quat _rotation;
    Engine::Vec3 _scale;
};

} // namespace Tools::VFX::Runtime::CustomSprites
