#pragma once

#include "engine/render/Renderer.h"
#include "engine/text/TextBlock.h"

namespace Engine {

/// Text among the sprites, sorted like one of them. As with a sprite, its measures (the font size and the area) are in
/// design pixels, of which `pixelsPerUnit` make a world unit.
class WorldLabel final : public Renderer, public TextBlock {
    ENGINE_TYPE(WorldLabel, Renderer)

    void Describe(Fields& field) override;
    void Draw(Batcher& batcher, const Camera& camera) override;

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }

    /// Of the area, which is centred on the entity.
    void SetSize(Vec2 size) { _size = size; }
    Rect TextArea() const override { return Rect::FromCenter(Vec2(0), _size); }

private:
    Color _color;
    Vec2 _size{100};
    float _pixelsPerUnit = 100;
    MaskInteraction _maskInteraction = MaskInteraction::None;
};

} // namespace Engine
