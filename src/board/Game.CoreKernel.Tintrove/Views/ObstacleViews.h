#pragma once

#include "engine/render/SpriteRenderer.h"
#include "kernel/Game.CoreKernel.Tintrove/Grid/Tile.h"

namespace Game::CoreKernel::TintroveCore {

/// A post of the fence around obstacles.
class ObstacleCornerView final : public Component {
    ENGINE_TYPE(ObstacleCornerView, Component)

    void Describe(Fields& field) override;
    /// Among the blocks of the tile's row, and in front of a wall with the same offset.
    void UpdateSorting(Tile tile, int offset);

private:
    Ref<SpriteRenderer> _sprite;
};

/// A wall between two posts, which begins at the left or lower one.
class ObstacleLineView final : public Component {
    ENGINE_TYPE(ObstacleLineView, Component)

    void Describe(Fields& field) override;
    void UpdateSorting(Tile tile, int offset);
    void UpdateWidth(float width) { _sprite->SetSize({width, _sprite->Size().y}); }
    void UpdateHeight(float height) { _sprite->SetSize({_sprite->Size().x, _heightModifier * height}); }

private:
    Ref<SpriteRenderer> _sprite;
    /// Undoes the squeeze that the template gives the sprite.
    float _heightModifier = 2.6f;
};

} // namespace Game::CoreKernel::TintroveCore
