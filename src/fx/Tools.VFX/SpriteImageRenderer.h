#pragma once

#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"

namespace Tools::VFX::Runtime::Common {

/// Lays a sprite out in a rectangle in the world as an image is on a canvas, for the `MeshRenderer` on its entity.
class SpriteImageRenderer final : public Engine::Component {
    ENGINE_TYPE(SpriteImageRenderer, Engine::Component)

    void Describe(Engine::Fields& field) override;

    const std::shared_ptr<Engine::Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Engine::Sprite> sprite);
    /// The rectangle's centre, in local units.
    Engine::Vec2 Offset() const { return _offset; }
    void SetOffset(Engine::Vec2 offset) { Change(_offset, offset); }
    Engine::Vec2 Size() const { return _size; }
    void SetSize(Engine::Vec2 size) { Change(_size, size); }
    Engine::Color GetColor() const { return _color; }
    /// Takes effect late in the frame.
    void SetColor(Engine::Color color) { _color = color; }
    bool PreserveAspectRatio() const { return _preserveAspectRatio; }
    void SetPreserveAspectRatio(bool preserve);
    /// Where a picture that keeps its shape sits in the rectangle, as fractions of the free space.
    Engine::Vec2 Anchor() const { return _anchor; }
    void SetAnchor(Engine::Vec2 anchor) { Change(_anchor, anchor); }

protected:
    void OnCreate() override;
    void OnLateUpdate() override;
    void OnDestroy() override;

private:
    void Change(Engine::Vec2& member, Engine::Vec2 value);
    void RebuildMesh();
    Engine::Rect PictureArea() const;

    std::shared_ptr<Engine::Sprite> _sprite;
    Engine::Vec2 _offset{0};
    Engine::Vec2 _size{1};
    Engine::Color _color;
    bool _preserveAspectRatio = true;
    Engine::Vec2 _anchor{0.5f};

    Engine::Ref<Engine::MeshRenderer> _meshRenderer;
    std::shared_ptr<Engine::Mesh> _mesh = std::make_shared<Engine::Mesh>();
    Engine::Color _lastColor;
};

} // namespace Tools::VFX::Runtime::Common
