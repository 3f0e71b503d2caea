/*
 * Bends a line of text onto a circle through the pivot. Distance along the line becomes arc
 * length, so x over the radius is an angle, and y shortens the radius. The setters mark the text
 * dirty so that it is warped anew.
 */
#include "ui/Core.UI.Text/TextCircleCurve.h"

#include <numbers>

namespace Core::UI {

namespace {

constexpr float QuarterTurn = std::numbers::pi_v<float> / 2;

float InkWidth(const TextLayout& layout) {
    float left = std::numeric_limits<float>::max();
    float right = -left;
    for (const TextQuad& quad : layout.Quads) {
        left = std::min(left, quad.Corners[0].x);
        right = std::max(right, quad.Corners[2].x);
    }
    // Without quads, left and right still hold their extreme starting values.
    return layout.Quads.empty() ? 0 : right - left;
}

} // namespace

void TextCircleCurve::Describe(Fields& field) {
    field("Pivot", _pivot);
    field("Radius", _radius);
    field("Angle", _angle);
    field("Deform", _deform);
    Super::Describe(field);
}

void TextCircleCurve::SetPivot(Vec2 pivot) {
    _pivot = pivot;
    MarkDirty();
}

void TextCircleCurve::SetRadius(float radius) {
    _radius = radius;
    MarkDirty();
}

void TextCircleCurve::SetAngle(float angle) {
    _angle = angle;
    MarkDirty();
}

Vec2 TextCircleCurve::Center() const {
    return _pivot + Rotated({0, _radius}, glm::radians(_angle));
}

void TextCircleCurve::SetCenter(Vec2 center) {
    const Vec2 way = center - _pivot;
    // The centre lies 90 degrees ahead of the angle for a positive radius and 90 behind for a
    // negative one. From pivot (0, 0) to centre (0, -50) with a negative radius, -90 + 90 gives
    // angle 0 and radius -50.
    const float angle = glm::degrees(std::atan2(way.y, way.x)) + (_radius < 0 ? 90 : -90);
    SetAngle(angle > 180 ? angle - 360 : angle);
    SetRadius(_radius < 0 ? -glm::length(way) : glm::length(way));
}

void TextCircleCurve::OnCreate() {
    // Asked before the base runs, since _text may be filled in there.
    const bool hadLabel = static_cast<bool>(_text);
    Super::OnCreate();
    if (!hadLabel && _radius == 0) {
        // A width of 157 gives a radius near -100, whose quarter circle is 157 long.
        _radius = -InkWidth(_text->Layout()) / QuarterTurn;
    }
}

void TextCircleCurve::Warp(TextQuad& quad) const {
    auto& corners = quad.Corners;
    const Vec2 middle = (corners[0] + corners[1] + corners[2] + corners[3]) / 4.0f;
    for (Vec2& corner : corners) {
        // Unless letters deform, only the middle is mapped, and the corners turn about it rigidly.
        corner = _deform ? OnCircle(corner)
                         : OnCircle(middle) + Rotated(corner - middle, DirectionAt(middle.x) + QuarterTurn);
    }
}

float TextCircleCurve::DirectionAt(float x) const {
    // A radius of zero must not divide; each x then gets the pivot's direction.
    return glm::radians(_angle) - QuarterTurn + (_radius == 0 ? 0 : (x - _pivot.x) / _radius);
}

Vec2 TextCircleCurve::OnCircle(Vec2 point) const {
    // With pivot (0, 0), angle 0 and radius 100, the point (0, 5) stays put and (157, 0) lands
    // near (100, 100).
    return Center() + Rotated({_radius - point.y, 0}, DirectionAt(point.x));
}

} // namespace Core::UI
