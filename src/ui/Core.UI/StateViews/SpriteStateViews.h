/*
 * State views that give a sprite renderer the sprite or the colour of the current state, through
 * the entry that StateViewOf picks.
 */
#pragma once

#include "engine/render/SpriteRenderer.h"
#include "ui/Core.UI/StateViews/StateView.h"

namespace Core::UI {

class StateViewSprite final : public StateViewOf<SpriteRenderer, std::shared_ptr<Sprite>> {
    ENGINE_TYPE(StateViewSprite, StateViewOf)

private:
    void Apply(SpriteRenderer& target, const std::shared_ptr<Sprite>& sprite) override { target.SetSprite(sprite); }
};

// Without a matching entry or a default in the template, the sprite becomes clear.
class StateViewSpriteColor final : public StateViewOf<SpriteRenderer, Color> {
    ENGINE_TYPE(StateViewSpriteColor, StateViewOf)

    StateViewSpriteColor() : Super(Color::Clear()) {}

private:
    void Apply(SpriteRenderer& target, const Color& color) override { target.SetColor(color); }
};

} // namespace Core::UI
