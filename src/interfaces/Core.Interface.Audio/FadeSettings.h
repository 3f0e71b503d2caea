#pragma once

#include "engine/tween/Curve.h"
#include "foundation/Core.Common/Common.h"
#include "foundation/Core.Common/Range.h"

namespace Core::Audio {

enum class FadeType { SmoothStep, CustomCurve };
BOOST_DESCRIBE_ENUM(FadeType, SmoothStep, CustomCurve)

class FadeSettings {
public:
    static FadeSettings Create(float from, float to, float duration);
    static FadeSettings Create(float from, float to, float duration, Curve curve);

    void Describe(Fields& field);

    /// Factors on the volume.
    const RangeFloat& Range() const { return _range; }
    /// Seconds of game time.
    float Duration() const { return _duration; }
    FadeType Type() const { return _type; }
    const std::optional<Curve>& GetCurve() const { return _curve; }
    bool HasFade() const;

    /// How far the fade has come after `seconds`, from 0 to 1. A custom fade without a curve is linear.
    float ProgressAt(float seconds) const;

private:
    RangeFloat _range;
    float _duration = 0;
    FadeType _type = FadeType::SmoothStep;
    std::optional<Curve> _curve;
};

} // namespace Core::Audio
