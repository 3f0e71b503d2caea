#pragma once

#include "engine/core/Enums.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

/// With `Expand` the canvas is at least as large as the reference in both directions, and with `Shrink` at most.
BOOST_DEFINE_ENUM_CLASS(ScreenMatch, Expand, Shrink, WidthOrHeight)

/// Scales the root canvas beside it, so that one design serves every screen. Without it a unit is a pixel.
class CanvasScaler : public Component {
    ENGINE_TYPE(CanvasScaler, Component)

    void Describe(Fields& field) override;

    /// Pixels for each canvas unit.
    float ScaleFor(Vec2 screenSize) const;

    Vec2 Reference{1440, 2560};
    ScreenMatch Mode = ScreenMatch::Expand;
    /// For `WidthOrHeight`: 0 keeps the reference's width, and 1 its height.
    float Match = 0;

protected:
    virtual float MatchFor(Vec2 /*screenSize*/) const { return Match; }
};

} // namespace Engine
