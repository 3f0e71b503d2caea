#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace Engine {

/// Draws a sprite in the world, with its pivot at the entity's origin.
class SpriteRenderer final : public Renderer {
    ENGINE_TYPE(SpriteRenderer, Renderer)

    void Describe(Fields& field) override;
    void Draw(Batcher& batcher, const Camera& camera) override;
    bool RepeatsLastDrawing(const Batcher& batcher, std::uint8_t maskDepth) const override;

    const std::shared_ptr<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { _sprite = std::move(sprite); }
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    const std::shared_ptr<Material>& GetMaterial() const { return _material; }
    void SetMaterial(std::shared_ptr<Material> material) { _material = std::move(material); }
    MaskInteraction GetMaskInteraction() const { return _maskInteraction; }
    void SetMaskInteraction(MaskInteraction interaction) { _maskInteraction = interaction; }

    /// Mirrored about the pivot.
    bool FlipX() const { return _flipX; }
    void SetFlipX(bool flip) { _flipX = flip; }
    bool FlipY() const { return _flipY; }
    void SetFlipY(bool flip) { _flipY = flip; }

    SpriteDrawMode DrawMode() const { return _drawMode; }
    void SetDrawMode(SpriteDrawMode mode) { _drawMode = mode; }
    /// The drawn size in local units; the sprite's own until it is set.
    Vec2 Size() const;
    void SetSize(Vec2 size) { _size = size; }

    Rect LocalBounds() const;
    /// The upright rectangle around the picture in the world.
    Rect Bounds() const;

private:
    /// All that the mesh depends on.
    struct Geometry {
        Ref<Sprite> sprite;
        Rect area;
        SpriteDrawMode mode{};
    };

    Rect Area() const;
    /// Whether the mesh was built for the sprite, area and mode as they are.
    bool IsBuilt() const;
    DrawState State() const;

    std::shared_ptr<Sprite> _sprite;
    Color _color;
    std::shared_ptr<Material> _material;
    MaskInteraction _maskInteraction = MaskInteraction::None;
    bool _flipX = false;
    bool _flipY = false;
    SpriteDrawMode _drawMode = SpriteDrawMode::Simple;
    std::optional<Vec2> _size;

    /// What it drew with last, but for the material, which the batcher asks about: while all of it is as it was, so are
    /// the mesh, the transform and the tint.
    struct Inputs {
        std::uint64_t world = 0;
        Color color;
        MaskInteraction maskInteraction = MaskInteraction::None;
        bool flipX = false;
        bool flipY = false;
        SpriteDrawMode mode{};
        std::optional<Vec2> size;

        bool operator==(const Inputs&) const = default;
    };
    Inputs InputsNow() const;

    Geometry _built;
    Inputs _drewWith;
    Mesh _mesh;
    /// A sprite that stands still is mostly drawn as it was in the last frame.
    Batcher::Memo _drawn;
};

} // namespace Engine
