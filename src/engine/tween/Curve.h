#pragma once

#include "engine/tween/Ease.h"

#include <optional>
#include <vector>

namespace Engine {

class JsonReader;
struct FieldOptions;
template <class T>
struct Codec;

struct CurveKey {
    float Time = 0;
    float Value = 0;
    /// Shapes the way to this key, unless a tangent does.
    Engine::Ease Ease = Ease::Linear;
    /// Slopes, in value per time.
    std::optional<float> InTangent;
    std::optional<float> OutTangent;
};

/// A value over time, held level before its first key and after its last. Without keys it is 0.
///
/// An asset gives a number (a constant), the name of an ease (from 0 to 1 over 0 to 1), or a list of keys, each
/// `[time, value]`, `[time, value, ease]`, `[time, value, slope]` or `[time, value, slope in, slope out]`.
class Curve {
public:
    Curve() = default;
    explicit Curve(std::vector<CurveKey> keys);

    static Curve Constant(float value);
    static Curve Linear(float startTime, float startValue, float endTime, float endValue);
    static Curve Of(Ease ease);

    float Evaluate(float time) const;
    const std::vector<CurveKey>& Keys() const { return _keys; }

private:
    std::vector<CurveKey> _keys;
};

template <>
struct Codec<Curve> {
    static void Read(Curve& curve, const JsonReader& in, FieldOptions options);
};

/// The time and the shape of a key; its value, the second element, is left to the caller.
CurveKey ReadKeyFrame(const JsonReader& in);

} // namespace Engine
