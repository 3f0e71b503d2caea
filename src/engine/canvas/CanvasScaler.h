#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Scales the root canvas beside it, so that one design serves every screen. Without it a unit is a pixel.
class CanvasScaler final : public Component {
    ENGINE_TYPE(CanvasScaler, Component)

    void Describe(Fields& field) override;

    /// Pixels for each canvas unit.
    float ScaleFor(Vec2 screenSize) const;

    Vec2 Reference{1440, 2560};
    /// 0 keeps the reference's width, and 1 its height. Without it the canvas is at least as large as the reference
    /// in both directions.
    std::optional<float> Match;
};

} // namespace Engine
