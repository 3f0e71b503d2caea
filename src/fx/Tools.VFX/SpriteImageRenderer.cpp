/*
 * Draws a sprite as one quad, fitted into a rectangle around an offset. Setters that alter the
 * layout rebuild the mesh at once, and only on a real change, while a new colour waits for the
 * late update. Each rebuild refills the same mesh and hands it, with the sprite's texture, to the
 * entity's `MeshRenderer`.
 */
#include "fx/Tools.VFX/SpriteImageRenderer.h"

#include "engine/fields/Fields.h"
#include "engine/scene/Entity.h"
#include "fx/Tools.VFX/Tolerance.h"

namespace Tools::VFX::Runtime::Common {

using namespace Engine;

namespace {

float AspectOf(Vec2 size) {
    // A flat size counts as square, which avoids a division by zero.
    return size.y == 0 ? 1 : size.x / size.y;
}

} // namespace

void SpriteImageRenderer::Describe(Fields& field) {
    field("_sprite", _sprite);
    field("_offset", _offset);
    field("_size", _size);
    field("_color", _color);
    field("_preserveAspectRatio", _preserveAspectRatio);
    field("_anchor", _anchor);
    Super::Describe(field);
}

void SpriteImageRenderer::SetSprite(std::shared_ptr<Sprite> sprite) {
    if (sprite != _sprite) {
        _sprite = std::move(sprite);
        RebuildMesh();
    }
}

void SpriteImageRenderer::SetPreserveAspectRatio(bool preserve) {
    if (std::exchange(_preserveAspectRatio, preserve) != preserve) {
        RebuildMesh();
    }
}

void SpriteImageRenderer::OnCreate() {
    RebuildMesh();
}

void SpriteImageRenderer::OnLateUpdate() {
    // `SetColor` only stores the colour, so several changes in one frame cost a single rebuild
    // here.
    if (!IsSame(_color, _lastColor)) {
        RebuildMesh();
    }
}

void SpriteImageRenderer::OnDestroy() {
    if (_meshRenderer) {
        _meshRenderer->SetMesh(nullptr);
    }
}

void SpriteImageRenderer::Change(Vec2& member, Vec2 value) {
    if (!IsSame(member, value)) {
        member = value;
        RebuildMesh();
    }
}

void SpriteImageRenderer::RebuildMesh() {
    _lastColor = _color;
    _mesh->Clear();
    // `PictureArea` reads the sprite, so without one the mesh stays empty.
    if (_sprite) {
        _mesh->AddQuad(PictureArea(), _sprite->Uv(), _color);
    }
    if (!_meshRenderer) {
        _meshRenderer = &Owner().GetOrAddComponent<MeshRenderer>();
    }
    _meshRenderer->SetMesh(_mesh);
    _meshRenderer->Properties().Clear();
    _meshRenderer->Properties().SetMainTexture(_sprite ? _sprite->GetTexture() : Texture::White());
}

Rect SpriteImageRenderer::PictureArea() const {
    Vec2 fitted = _size;
    if (_preserveAspectRatio) {
        const float aspect = AspectOf(_sprite->Size());
        // A square sprite in a 4 by 2 rectangle has 2 > 1, so its width shrinks to 2. With anchor
        // 0.5 and no offset, the corner's x is -2 + 2 * 0.5 = -1.
        if (AspectOf(_size) > aspect) {
            fitted.x = aspect * _size.y;
        } else if (aspect != 0) {
            fitted.y = _size.x / aspect;
        }
    }
    const Vec2 corner = _offset - _size * 0.5f + (_size - fitted) * _anchor;
    return {corner.x, corner.y, fitted.x, fitted.y};
}

} // namespace Tools::VFX::Runtime::Common
