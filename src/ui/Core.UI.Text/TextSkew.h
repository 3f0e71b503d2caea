#pragma once

#include "ui/Core.UI.Text/TextWarp.h"

namespace Core::UI {

class TextSkew final : public TextWarp {
    ENGINE_TYPE(TextSkew, TextWarp)

    void Describe(Fields& field) override;

    /// In degrees; a positive angle leans the tops of the letters to the right.
    float Angle() const { return _angle; }
    void SetAngle(float angle);

private:
    void Warp(TextQuad& quad) const override;

    float _angle = 0;
};

} // namespace Core::UI
