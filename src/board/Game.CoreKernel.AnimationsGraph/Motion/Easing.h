#pragma once

#include "engine/tween/Ease.h"
#include "foundation/Core.Common/Common.h"

namespace Game::CoreKernel {

/// Maps progress from 0 to 1 to eased progress. Progress outside that range is clamped.
using EasingFunc = std::function<float(float)>;

namespace Easing {

/// A family that the engine's tweens have too.
template <Ease InEase, Ease OutEase, Ease InOutEase>
struct Shared {
    static float In(float k) { return Eased(InEase, k); }
    static float Out(float k) { return Eased(OutEase, k); }
    static float InOut(float k) { return Eased(InOutEase, k); }
};

/// A family made by mirroring the shape of its way in.
template <float (*Shape)(float)>
struct Mirrored {
    static float In(float k) { return k <= 0 || k >= 1 ? Clamp01(k) : Shape(k); }
    static float Out(float k) { return 1 - In(1 - k); }
    static float InOut(float k) {
        const float doubled = 2 * Clamp01(k);
        return doubled < 1 ? Shape(doubled) / 2 : 1 - Shape(2 - doubled) / 2;
    }
};

namespace Shapes {
float Quartic(float k);
float Quintic(float k);
float Circular(float k);
float Elastic(float k);
} // namespace Shapes

using Quadratic = Shared<Ease::InQuad, Ease::OutQuad, Ease::InOutQuad>;
using Cubic = Shared<Ease::InCubic, Ease::OutCubic, Ease::InOutCubic>;
using Sinusoidal = Shared<Ease::InSine, Ease::OutSine, Ease::InOutSine>;
using Exponential = Shared<Ease::InExpo, Ease::OutExpo, Ease::InOutExpo>;
using Bounce = Shared<Ease::InBounce, Ease::OutBounce, Ease::InOutBounce>;
using Quartic = Mirrored<Shapes::Quartic>;
using Quintic = Mirrored<Shapes::Quintic>;
using Circular = Mirrored<Shapes::Circular>;
/// Its `InOut` misses both ends by half a thousandth.
using Elastic = Mirrored<Shapes::Elastic>;

struct Back {
    static constexpr float S = 1.70158f;
    /// Makes each half of `InOut` swing as far out as a whole `In`.
    static constexpr float S2 = 2.5949095f;

    static float In(float k) { return Eased(Ease::InBack, k); }
    static float Out(float k) { return Eased(Ease::OutBack, k); }
    static float InOut(float k);
};

float Linear(float k);
inline constexpr auto Default = &Quadratic::Out;
/// An empty function counts as `Linear`. The weight is not clamped.
EasingFunc Mix(EasingFunc a, EasingFunc b, float weight);

} // namespace Easing

} // namespace Game::CoreKernel
