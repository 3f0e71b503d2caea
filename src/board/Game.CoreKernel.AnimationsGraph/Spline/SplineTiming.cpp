/*
 * Keeps the keyframe times that the splines share, and finds the four keyframes around a moment.
 * Times are appended directly or spread out from gaps, and a lookup first brings the time into
 * range.
 */
#include "board/Game.CoreKernel.AnimationsGraph/Spline/SplineTiming.h"

#include <numeric>

namespace Game::CoreKernel {

void SplineTiming::Append(float time) {
    _times.push_back(time);
    _from = _times.front();
    _to = time;
}

Knots SplineTiming::KnotsAt(float time) const {
    Knots knots{.Time = IntoRange(time)};
    const int last = Keyframes() - 1;
    const int reached = int(std::ranges::upper_bound(_times, knots.Time) - _times.begin());
    const int current = reached == 0 ? last : reached - 1;
    for (int knot = 0; knot < 4; ++knot) {
        const int index = current + knot - 1;
        // In a loop the last keyframe stands for the first, so a lap is `last` indices. With times
        // 0, 1, 2, 3, index -1 becomes 2 and its time 2 - 3 = -1. Without a loop the end keyframes
        // repeat.
        const int laps = _loop ? int(index > last) - int(index < 0) : 0;
        knots.Indices[knot] = std::clamp(index - laps * last, 0, last);
        knots.Times[knot] = _times[knots.Indices[knot]] + float(laps) * Duration();
    }
    return knots;
}

void SplineTiming::SpreadOver(const std::vector<float>& gaps, float duration, float start) {
    if (duration <= 0) {
        throw ArgumentError("duration must be greater than zero");
    }
    const float speed = std::accumulate(gaps.begin(), gaps.end(), 0.0f) / duration;
    for (const float gap : gaps) {
        // Gaps of 1 and 3 over 2 seconds give a speed of 2, and times of 0.5 and 2 from a start of
        // 0. If all gaps are zero, nothing is divided.
        start += speed == 0 ? gap : gap / speed;
        Append(start);
    }
}

float SplineTiming::IntoRange(float time) const {
    if (!_loop || Duration() <= 0) {
        return std::max(_from, std::min(time, _to));
    }
    // Over a range from 0 to 2, 5 wraps to 1 and -0.5 to 1.5. `fmod` keeps the sign, hence the two
    // cases.
    return time < _from ? _to - std::fmod(_from - time, Duration()) : _from + std::fmod(time - _from, Duration());
}

} // namespace Game::CoreKernel
