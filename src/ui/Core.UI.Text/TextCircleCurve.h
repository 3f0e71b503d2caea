#pragma once

#include "ui/Core.UI.Text/TextWarp.h"

namespace Core::UI {

/// Lays the text along a circle that touches it at the pivot. A negative radius makes an arch, a positive one a bowl.
/// Given neither a label nor a radius, it arches its own entity's label over a quarter of a circle.
class TextCircleCurve final : public TextWarp {
    ENGINE_TYPE(TextCircleCurve, TextWarp)

    void Describe(Fields& field) override;

    /// In the label's coordinates.
    Vec2 Pivot() const { return _pivot; }
    void SetPivot(Vec2 pivot);
    float Radius() const { return _radius; }
    void SetRadius(float radius);
    /// Turns the whole arrangement about the pivot, in degrees.
    float Angle() const { return _angle; }
    void SetAngle(float angle);

    Vec2 Center() const;
    /// Changes the angle and the radius, which keeps its sign.
    void SetCenter(Vec2 center);

private:
    void OnCreate() override;
    void Warp(TextQuad& quad) const override;
    float DirectionAt(float x) const;
    Vec2 OnCircle(Vec2 point) const;

    Vec2 _pivot{0};
    float _radius = 0;
    float _angle = 0;
    /// Whether the letters bend too, or only turn.
    bool _deform = false;
};

} // namespace Core::UI
