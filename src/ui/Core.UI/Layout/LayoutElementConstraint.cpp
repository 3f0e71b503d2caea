/*
 * Answers with the smaller of the cap and the measured preferred size: under a cap of 300, 420
 * becomes 300 and 200 stays.
 */
#include "ui/Core.UI/Layout/LayoutElementConstraint.h"

namespace Core::UI {

void LayoutElementConstraint::Describe(Fields& field) {
    field("maxWidth", MaxWidth);
    field("maxHeight", MaxHeight);
}

LayoutSizes LayoutElementConstraint::Measure(int axis) {
    const float cap = axis == 0 ? MaxWidth : MaxHeight;
    if (cap <= std::numeric_limits<float>::denorm_min()) {
        return {};
    }
    return {.Preferred = std::min(Layout::Measure(Owner(), axis, this).Preferred, cap)};
}

} // namespace Core::UI
