#pragma once

#include "engine/tween/Ease.h"
#include "foundation/Core.Common/Common.h"

namespace Game::CoreKernel {

/// Maps progress from 0 to 1 to eased progress. Progress outside that range is clamped.
using EasingFunc = std::function<float(float)>;

namespace Easing {

/// A family of the engine's eases, which the tweens use too.
template <Ease InEase, Ease OutEase, Ease InOutEase>
struct Family {
    static float In(float k) { return Eased(InEase, k); }
    static float Out(float k) { return Eased(OutEase, k); }
    static float InOut(float k) { return Eased(InOutEase, k); }
};

using Quadratic = Family<Ease::InQuad, Ease::OutQuad, Ease::InOutQuad>;
using Cubic = Family<Ease::InCubic, Ease::OutCubic, Ease::InOutCubic>;
using Quartic = Family<Ease::InQuart, Ease::OutQuart, Ease::InOutQuart>;
using Quintic = Family<Ease::InQuint, Ease::OutQuint, Ease::InOutQuint>;
using Sinusoidal = Family<Ease::InSine, Ease::OutSine, Ease::InOutSine>;
using Exponential = Family<Ease::InExpo, Ease::OutExpo, Ease::InOutExpo>;
using Circular = Family<Ease::InCirc, Ease::OutCirc, Ease::InOutCirc>;
using Bounce = Family<Ease::InBounce, Ease::OutBounce, Ease::InOutBounce>;

struct Elastic : Family<Ease::InElastic, Ease::OutElastic, Ease::InOutElastic> {
    /// Unlike the tweens' own, it has no guard at the ends, and so misses each by half a thousandth.
    static float InOut(float k);
};

struct Back : Family<Ease::InBack, Ease::OutBack, Ease::InOutBack> {
    static constexpr float S = BackPull;
    static constexpr float S2 = BackPullInOut;
};

float Linear(float k);
inline constexpr auto Default = &Quadratic::Out;
/// An empty function counts as `Linear`. The weight is not clamped.
EasingFunc Mix(EasingFunc a, EasingFunc b, float weight);

} // namespace Easing

} // namespace Game::CoreKernel
