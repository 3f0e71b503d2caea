#pragma once

#include "engine/tween/Curve.h"
#include "ui/Core.UI.Text/TextWarp.h"

namespace Core::UI {

/// Stands each letter on a curve that spans the label's width.
class TextCurve final : public TextWarp {
    ENGINE_TYPE(TextCurve, TextWarp)

    void Describe(Fields& field) override;

    /// Over 0 to 1.
    void SetCurve(Curve curve);
    /// Multiplies the curve's height.
    float Scale() const { return _scale; }
    void SetScale(float scale);

private:
    static Curve Hump();

    void Warp(TextQuad& quad) const override;

    Curve _curve = Hump();
    float _scale = 10;
};

} // namespace Core::UI
