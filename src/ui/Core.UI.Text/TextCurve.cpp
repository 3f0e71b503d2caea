/*
 * Lifts and tilts each letter as a rigid piece. The foot's place across the text area, from 0 to
 * 1, is the curve's time, and the scaled value there is the lift.
 */
#include "ui/Core.UI.Text/TextCurve.h"

namespace Core::UI {

void TextCurve::Describe(Fields& field) {
    field("Curve", _curve);
    field("Scale", _scale);
    Super::Describe(field);
}

void TextCurve::SetCurve(Curve curve) {
    _curve = std::move(curve);
    MarkDirty();
}

void TextCurve::SetScale(float scale) {
    _scale = scale;
    MarkDirty();
}

Curve TextCurve::Hump() {
    const auto flat = [](float time, float value) {
        return CurveKey{.Time = time, .Value = value, .InTangent = 0, .OutTangent = 0};
    };
    // At the default scale of 10 the middle rises by 5.
    return Curve({flat(0, 0), flat(0.5f, 0.5f), flat(1, 0)});
}

void TextCurve::Warp(TextQuad& quad) const {
    constexpr float Step = 0.0001f;
    const Rect area = _text->TextArea();
    if (area.width <= 0) {
        return;
    }
    const Vec2 foot = FootOf(quad);
    const float along = (foot.x - area.x) / area.width;
    const float height = _curve.Evaluate(along) * _scale;
    // The slope comes from a second sample just to the right; with a width of 200 the run is 0.02.
    const float tilt = std::atan2(_curve.Evaluate(along + Step) * _scale - height, Step * area.width);
    for (Vec2& corner : quad.Corners) {
        corner = foot + Vec2(0, height) + Rotated(corner - foot, tilt);
    }
}

} // namespace Core::UI
