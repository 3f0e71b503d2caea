/*
 * Builds fades and computes their progress over time, by a smooth step or a custom curve.
 */
#include "interfaces/Core.Interface.Audio/FadeSettings.h"

namespace Core::Audio {

FadeSettings FadeSettings::Create(float from, float to, float duration) {
    FadeSettings fade;
    fade._range = {from, to};
    fade._duration = duration;
    return fade;
}

FadeSettings FadeSettings::Create(float from, float to, float duration, Curve curve) {
    FadeSettings fade = Create(from, to, duration);
    fade._type = FadeType::CustomCurve;
    fade._curve = std::move(curve);
    return fade;
}

void FadeSettings::Describe(Fields& field) {
    field("_range", _range);
    field("_duration", _duration);
    field("_type", _type);
    field("_curve", _curve);
}

bool FadeSettings::HasFade() const {
    // A duration of zero or less means no fade. Check this before `ProgressAt`, which divides by
    // the duration.
    return (_type == FadeType::SmoothStep || _type == FadeType::CustomCurve) &&
           _duration > std::numeric_limits<float>::denorm_min();
}

float FadeSettings::ProgressAt(float seconds) const {
    const float x = Clamp01(seconds / _duration);
    if (_type == FadeType::SmoothStep) {
        // Eases at both ends: a quarter of the way in, 0.0625 * 2.5 gives about 0.156.
        return x * x * (3 - 2 * x);
    }
    // The curve receives the unclamped time, and only its result is limited.
    return _curve ? Clamp01(_curve->Evaluate(seconds / _duration)) : x;
}

} // namespace Core::Audio
