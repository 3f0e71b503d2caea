#include "board/Game.CoreKernel.AnimationsGraph/Motion/Easing.h"

#include <numbers>

namespace Game::CoreKernel {

namespace Easing {
namespace {

float WideBack(float k) {
    return k * k * ((Back::S2 + 1) * k - Back::S2);
}

} // namespace

float Shapes::Quartic(float k) {
    return k * k * k * k;
}

float Shapes::Quintic(float k) {
    return Quartic(k) * k;
}

float Shapes::Circular(float k) {
    return 1 - std::sqrt(1 - k * k);
}

float Shapes::Elastic(float k) {
    constexpr float Period = 0.4f;
    return std::exp2(10 * (k - 1)) * std::cos((k - 1) * 2 * std::numbers::pi_v<float> / Period);
}

float Back::InOut(float k) {
    return Mirrored<WideBack>::InOut(k);
}

float Linear(float k) {
    return Clamp01(k);
}

EasingFunc Mix(EasingFunc a, EasingFunc b, float weight) {
    return [=](float k) { return LerpUnclamped(a ? a(k) : Linear(k), b ? b(k) : Linear(k), weight); };
}

} // namespace Easing

} // namespace Game::CoreKernel
