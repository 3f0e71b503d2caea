#pragma once

#include "engine/canvas/Layout.h"
#include "foundation/Core.Common/Common.h"

namespace Core::UI {

/// Caps the preferred size that the other layout elements of its entity ask for.
class LayoutElementConstraint final : public Component, public ILayoutElement {
    ENGINE_TYPE(LayoutElementConstraint, Component)

    void Describe(Fields& field) override;

    LayoutSizes Measure(int axis) override;
    int LayoutPriority() const override { return std::numeric_limits<int>::max(); }

    /// 0 for no cap.
    float MaxWidth = 0;
    float MaxHeight = 0;
};

} // namespace Core::UI
