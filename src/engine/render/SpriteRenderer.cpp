#include "engine/render/SpriteRenderer.h"

#include "engine/fields/Fields.h"
#include "engine/scene/Entity.h"

namespace Engine {

void SpriteRenderer::Describe(Fields& field) {
    field("sprite", _sprite);
    field("color", _color);
    field("material", _material);
    field("maskInteraction", _maskInteraction);
    field("flipX", _flipX);
    field("flipY", _flipY);
    field("drawMode", _drawMode);
    field("size", _size);
    Super::Describe(field);
}

void SpriteRenderer::Draw(Batcher& batcher, const Camera&) {
    if (!_sprite) {
        // Nothing of it is in this list, so the memo can no longer stand for what is.
        _drawn.Forget();
        return;
    }
    if (!IsBuilt()) {
        // First, so that a fill that fails leaves nothing to be taken for this mesh.
        _drawn.Forget();
        _built = {_sprite, Area(), _drawMode};
        _mesh.Clear();
        _sprite->Fill(_mesh, _built.area, _drawMode, 1 / _sprite->PixelsPerUnit());
    }
    batcher.Submit(_mesh, State(), _drawn);
    _drewWith = InputsNow();
}

bool SpriteRenderer::RepeatsLastDrawing(const Batcher& batcher, std::uint8_t maskDepth) const {
    if (!_sprite) {
        return false;
    }
    // The sprite by its reference, since another could since have been made where a released one was.
    if (_built.sprite == _sprite && _drewWith == InputsNow()) {
        const Texture* texture = _sprite->GetTexture().get();
        return batcher.RepeatsUnchanged(_drawn, texture, _material.get(), _maskInteraction, maskDepth);
    }
    return IsBuilt() && batcher.Repeats(_mesh, State(), _drawn, maskDepth);
}

SpriteRenderer::Inputs SpriteRenderer::InputsNow() const {
    return {Owner().WorldVersion(), _color, _maskInteraction, _flipX, _flipY, _drawMode, _size};
}

/// The sprite is compared as it stands, since taking a reference to it costs more than the rest.
bool SpriteRenderer::IsBuilt() const {
    return _built.sprite == _sprite && _built.mode == _drawMode && _built.area == Area();
}

DrawState SpriteRenderer::State() const {
    return {.Transform = Owner().LocalToWorld(),
            .Tint = _color,
            .Texture = _sprite->GetTexture().get(),
            .Material = _material.get(),
            .MaskInteraction = _maskInteraction};
}

Vec2 SpriteRenderer::Size() const {
    return _size.value_or(_sprite ? _sprite->Bounds().Size() : Vec2(0));
}

Rect SpriteRenderer::LocalBounds() const {
    return BoundsOf(Area(), Mat4(1));
}

Rect SpriteRenderer::Bounds() const {
    return BoundsOf(Area(), Owner().LocalToWorld());
}

/// A flip makes its width or height negative.
Rect SpriteRenderer::Area() const {
    if (!_sprite) {
        return {};
    }
    const Vec2 size = Size() * Vec2(_flipX ? -1 : 1, _flipY ? -1 : 1);
    const Vec2 corner = -_sprite->Pivot() * size;
    return {corner.x, corner.y, size.x, size.y};
}

} // namespace Engine
