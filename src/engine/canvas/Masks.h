#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Confines the graphics below its entity, and their hits, to the upright box around its rectangle. It costs no draw
/// call.
class RectMask final : public Component {
    ENGINE_TYPE(RectMask, Component)

    void Describe(Fields& field) override;

    /// The box in the world.
    Rect Area() const;

    /// Left, bottom, right, top; inwards.
    Vec4 Padding;
    /// How far inside the sides (x) and the top and bottom (y) the picture takes to fade in.
    Vec2 Softness;
};

/// Confines the graphics below its entity to the opaque part of the graphic beside it, and their hits to its
/// rectangle. It costs three draw calls.
class Mask final : public Component {
    ENGINE_TYPE(Mask, Component)

    void Describe(Fields& field) override;

    bool ShowsGraphic = true;
};

} // namespace Engine
