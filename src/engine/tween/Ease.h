#pragma once

#include <boost/describe/enum.hpp>

namespace Engine {

/// The shape of a move. `Step` holds the start value until the very end.
enum class Ease {
    Linear,
    Step,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InCirc,
    OutCirc,
    InOutCirc,
};
BOOST_DESCRIBE_ENUM(Ease, Linear, Step, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic,
                    InOutCubic, InExpo, OutExpo, InOutExpo, InBack, OutBack, InOutBack, InElastic, OutElastic,
                    InOutElastic, InBounce, OutBounce, InOutBounce, InQuart, OutQuart, InOutQuart, InQuint, OutQuint,
                    InOutQuint, InCirc, OutCirc, InOutCirc)

/// How far the back eases pull away before they go: a tenth of the way past the start.
inline constexpr float BackPull = 1.70158f;
/// The pull of each half of `InOutBack`, which makes it swing as far out as a whole `InBack`.
inline constexpr float BackPullInOut = 2.5949095f;

/// Exactly 0 up to `t` = 0 and exactly 1 from `t` = 1. In between, the back and elastic eases leave that range.
float Eased(Ease ease, float t);

} // namespace Engine
