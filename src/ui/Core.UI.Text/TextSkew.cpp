/*
 * Slants letters by shifting each corner in proportion to its height above the baseline: at 45
 * degrees, 10 up moves 10 right.
 */
#include "ui/Core.UI.Text/TextSkew.h"

namespace Core::UI {

void TextSkew::Describe(Fields& field) {
    field("Angle", _angle);
    Super::Describe(field);
}

void TextSkew::SetAngle(float angle) {
    _angle = angle;
    MarkDirty();
}

void TextSkew::Warp(TextQuad& quad) const {
    const float shear = std::tan(glm::radians(_angle));
    for (Vec2& corner : quad.Corners) {
        corner.x += shear * (corner.y - quad.Baseline);
    }
}

} // namespace Core::UI
