#pragma once

#include "foundation/Core.Common/Common.h"

namespace Game::CoreKernel {

/// The four keyframes around a moment, and their times, unwrapped so that they ascend.
struct Knots {
    std::array<int, 4> Indices{};
    std::array<float, 4> Times{};
    float Time = 0;

    /// How far the moment lies from knot `from` to knot `to`; 1 when they coincide.
    float Ratio(int from, int to) const { return Ratio(Time, Times[from], Times[to]); }
    static float Ratio(float time, float from, float to) { return from == to ? 1 : (time - from) / (to - from); }

    /// The spline's value, as three rounds of blends. `middle` blends the two keyframes on either side of the moment.
    template <class T, class Blend, class MiddleBlend>
    T Evaluate(const std::array<T, 4>& p, Blend blend, MiddleBlend middle) const {
        const T a1 = blend(p[0], p[1], Ratio(0, 1));
        const T a2 = middle(p[1], p[2], Ratio(1, 2));
        const T a3 = blend(p[2], p[3], Ratio(2, 3));
        return blend(blend(a1, a2, Ratio(0, 2)), blend(a2, a3, Ratio(1, 3)), Ratio(1, 2));
    }
};

/// The timing of a spline, whatever its keyframes hold.
class SplineTiming {
public:
    int Keyframes() const { return int(_times.size()); }
    float Duration() const { return _to - _from; }
    /// 0 for a keyframe that is not there.
    float GetTime(int keyframe) const { return Has(keyframe) ? _times[keyframe] : 0; }

protected:
    /// A looped path repeats its first keyframe as its last.
    explicit SplineTiming(bool loop) : _loop(loop) {}

    /// Times the points so that the path is walked at an even speed, and gives those that do not repeat the one before.
    template <class T, class Distance>
    std::vector<T> TimeBySpacing(const std::vector<T>& points, float duration, float start, Distance distance) {
        std::vector<T> kept;
        std::vector<float> gaps;
        for (std::size_t i = 0; i < points.size(); ++i) {
            if (i == 0 || !Approximately(distance(points[i - 1], points[i]), 0)) {
                gaps.push_back(i == 0 ? 0 : distance(kept.back(), points[i]));
                kept.push_back(points[i]);
            }
        }
        SpreadOver(gaps, duration, start);
        return kept;
    }
    void Append(float time);
    bool Has(int keyframe) const { return keyframe >= 0 && keyframe < Keyframes(); }
    /// There must be a keyframe.
    Knots KnotsAt(float time) const;

    std::vector<float> _times;

private:
    void SpreadOver(const std::vector<float>& gaps, float duration, float start);
    float IntoRange(float time) const;

    bool _loop;
    float _from = 0;
    float _to = 0;
};

} // namespace Game::CoreKernel
