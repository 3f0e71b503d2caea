/*
 * Maps linear progress to eased progress. Each family is written once, as its "in" shape; Out
 * turns that shape around and InOut joins two halves of it. Eased cuts off both ends before it
 * picks a shape, so the shapes see only values from 0 to 1 and need not be exact at 0.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace Engine {
namespace {

using Shape = float (*)(float);
constexpr float Pi = std::numbers::pi_v<float>;

float Sine(float t) {
    return 1 - std::cos(t * Pi / 2);
}
float Quad(float t) {
    return t * t;
}
float Cubic(float t) {
    return t * t * t;
}
// Starts at 2^-10, about 0.001, not at 0; the early return in Eased hides that.
float Expo(float t) {
    return std::exp2(10 * (t - 1));
}

float Quart(float t) {
    return Quad(t) * Quad(t);
}
float Quint(float t) {
    return Quart(t) * t;
}
// The root needs t within -1 to 1, which Eased, Out and InOut keep to.
float Circ(float t) {
    return 1 - std::sqrt(1 - t * t);
}

template <float Pull>
float Back(float t) {
    return t * t * ((Pull + 1) * t - Pull);
}

// The cosine is 1 at t = 1, so the swing ends on its peak. At t = 0.8, half a period earlier, it
// is -1 and the result is -0.25.
float Elastic(float t) {
    constexpr float Period = 0.4f;
    return Expo(t) * std::cos((t - 1) * 2 * Pi / Period);
}

/// Four parabolic hops, each half as long as the next. The last is cut off at its top.
float Bounce(float t) {
    // Measured back from the end, where the widest hop has its top at 0. The loop walks to the hop
    // that holds `back`: the hops end at 1, 2, 2.5 and 2.75. For t = 0.5, back is 1.375, so top is
    // 1.5, halfWidth 0.5, and the result 0.25 - 0.0156 = 0.234.
    const float back = (1 - t) * 2.75f;
    float top = 0;
    float halfWidth = 1;
    while (back > top + halfWidth && halfWidth > 0.125f) {
        top += halfWidth * 1.5f;
        halfWidth /= 2;
    }
    return Quad(halfWidth) - Quad(back - top);
}

float Out(Shape in, float t) {
    return 1 - in(1 - t);
}
float InOut(Shape in, float t) {
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

} // namespace

float Eased(Ease ease, float t) {
    if (t <= 0) {
        return 0;
    }
    if (t >= 1) {
        return 1;
    }
    switch (ease) {
    case Ease::Linear: return t;
    // The jump to 1 comes from the check for t >= 1 above.
    case Ease::Step: return 0;
    case Ease::InSine: return Sine(t);
    case Ease::OutSine: return Out(Sine, t);
    case Ease::InOutSine: return InOut(Sine, t);
    case Ease::InQuad: return Quad(t);
    case Ease::OutQuad: return Out(Quad, t);
    case Ease::InOutQuad: return InOut(Quad, t);
    case Ease::InCubic: return Cubic(t);
    case Ease::OutCubic: return Out(Cubic, t);
    case Ease::InOutCubic: return InOut(Cubic, t);
    case Ease::InExpo: return Expo(t);
    case Ease::OutExpo: return Out(Expo, t);
    case Ease::InOutExpo: return InOut(Expo, t);
    case Ease::InBack: return Back<BackPull>(t);
    case Ease::OutBack: return Out(Back<BackPull>, t);
    case Ease::InOutBack: return InOut(Back<BackPullInOut>, t);
    case Ease::InElastic: return Elastic(t);
    case Ease::OutElastic: return Out(Elastic, t);
    case Ease::InOutElastic: return InOut(Elastic, t);
    case Ease::InBounce: return Bounce(t);
    case Ease::OutBounce: return Out(Bounce, t);
    case Ease::InOutBounce: return InOut(Bounce, t);
    case Ease::InQuart: return Quart(t);
    case Ease::OutQuart: return Out(Quart, t);
    case Ease::InOutQuart: return InOut(Quart, t);
    case Ease::InQuint: return Quint(t);
    case Ease::OutQuint: return Out(Quint, t);
    case Ease::InOutQuint: return InOut(Quint, t);
    case Ease::InCirc: return Circ(t);
    case Ease::OutCirc: return Out(Circ, t);
    case Ease::InOutCirc: return InOut(Circ, t);
    }
    return t;
}

} // namespace Engine
