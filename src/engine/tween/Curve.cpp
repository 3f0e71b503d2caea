/*
 * Gives a value for a moment in time from keys sorted by time, and reads such curves from JSON.
 * Evaluate finds the keys around the moment, and Between blends them by the later key's ease, or
 * by a cubic once a tangent on the facing sides is set.
 */
#include "engine/tween/Curve.h"

#include "engine/fields/Fields.h"

namespace Engine {
namespace {

// Needs from.Time <= time < to.Time, which the search in Evaluate provides; so `span` is above 0.
float Between(const CurveKey& from, const CurveKey& to, float time) {
    const float span = to.Time - from.Time;
    const float t = (time - from.Time) / span;
    if (!from.OutTangent && !to.InTangent) {
        return LerpUnclamped(from.Value, to.Value, Eased(to.Ease, t));
    }
    // A cubic, as the straight line plus what each tangent departs from it.
    const float rise = to.Value - from.Value;
    // A side without a tangent departs by 0 and keeps the line's slope. From (0, 0) to (2, 4) with
    // both slopes 0, both departures are -4; at time 0.5, t is 0.25 and the result 1 + 0.1875 *
    // (-3 + 1) = 0.625.
    const float leaving = from.OutTangent ? *from.OutTangent * span - rise : 0;
    const float arriving = to.InTangent ? *to.InTangent * span - rise : 0;
    return from.Value + rise * t + t * (1 - t) * (leaving * (1 - t) - arriving * t);
}

} // namespace

// Stable, so keys with the same time keep their given order and form a jump; at that very time the
// last of them counts.
Curve::Curve(std::vector<CurveKey> keys) : _keys(std::move(keys)) {
    std::ranges::stable_sort(_keys, {}, &CurveKey::Time);
}

Curve Curve::Constant(float value) {
    return Linear(0, value, 1, value);
}

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    return Curve({{startTime, startValue}, {endTime, endValue}});
}

Curve Curve::Of(Ease ease) {
    return Curve({{0, 0}, {1, 1, ease}});
}

float Curve::Evaluate(float time) const {
    if (_keys.empty()) {
        return 0;
    }
    const auto next = std::ranges::upper_bound(_keys, time, {}, &CurveKey::Time);
    if (next == _keys.begin()) {
        return next->Value;
    }
    return next == _keys.end() ? _keys.back().Value : Between(next[-1], *next, time);
}

void Codec<Curve>::Read(Curve& curve, const JsonReader& in, FieldOptions) {
    if (in.Kind() != JsonKind::Array) {
        curve = in.Kind() == JsonKind::String ? Curve::Of(ReadValue<Ease>(in)) : Curve::Constant(ReadValue<float>(in));
        return;
    }
    std::vector<CurveKey> keys;
    in.ForEachElement([&](const JsonReader& element) {
        keys.push_back(ReadKeyFrame(element));
        keys.back().Value = ReadValue<float>(element[1]);
    });
    curve = Curve(std::move(keys));
}

CurveKey ReadKeyFrame(const JsonReader& in) {
    const std::size_t size = in.Size();
    if (size < 2 || size > 4) {
        in.Fail("Expected a key: a time, a value, and perhaps an ease or slopes");
    }
    CurveKey key{.Time = ReadValue<float>(in[0])};
    if (size == 3 && in[2].Kind() == JsonKind::String) {
        key.Ease = ReadValue<Ease>(in[2]);
    } else if (size > 2) {
        // With three elements both reads hit the same one, so a single slope serves both sides.
        key.InTangent = ReadValue<float>(in[2]);
        key.OutTangent = ReadValue<float>(in[size - 1]);
    }
    return key;
}

} // namespace Engine
