#include "board/Game.CoreKernel.AnimationsGraph/Motion/Easing.h"

namespace Game::CoreKernel {

namespace Easing {

float Elastic::InOut(float k) {
    // Half of the way in's value at its start, 2^-10 times the cosine of an odd multiple of pi.
    constexpr float Miss = 0x1p-11f;
    return k <= 0 ? -Miss : k >= 1 ? 1 + Miss : Family::InOut(k);
}

float Linear(float k) {
    return Clamp01(k);
}

EasingFunc Mix(EasingFunc a, EasingFunc b, float weight) {
    return [=](float k) { return LerpUnclamped(a ? a(k) : Linear(k), b ? b(k) : Linear(k), weight); };
}

} // namespace Easing

} // namespace Game::CoreKernel
