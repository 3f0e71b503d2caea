#pragma once

#include "engine/canvas/Layout.h"

namespace Engine {

/// Gives its rectangle the size that its layout elements prefer: `{"width": true, "height": true}`.
class ContentSizeFitter final : public LayoutController {
    ENGINE_TYPE(ContentSizeFitter, LayoutController)

    void Describe(Fields& field) override;
    void SetFits(bool width, bool height);
    void Arrange(int axis) override;

private:
    std::array<bool, 2> _fits{};
    Vec2 _max{std::numeric_limits<float>::max()};
};

/// Keeps its rectangle at one shape, as large as fits in its parent's, or with "cover" as small as covers it.
class AspectRatioFitter final : public LayoutController {
    ENGINE_TYPE(AspectRatioFitter, LayoutController)

    void Describe(Fields& field) override;
    /// Width over height.
    void SetRatio(float ratio);
    void Arrange(int axis) override;

private:
    float _ratio = 1;
    bool _covers = false;
};

} // namespace Engine
