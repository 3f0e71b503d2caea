/*
 * Runs motions that advance one step a frame. `RunEased` is the clock: it turns elapsed game time
 * into eased progress, and the other motions step it and translate that progress into values.
 */
#include "board/Game.CoreKernel.AnimationsGraph/Motion/Interpolation.h"

#include "engine/platform/Random.h"
#include "engine/tasks/FrameLoop.h"

#include <numbers>

namespace Game::CoreKernel {

Routine RunEased(float duration, EasingFunc easing, Callback<float> step) {
    // Time is added only after the yield, so the first report is for progress 0. A duration of
    // zero or less reports nothing.
    for (float elapsed = 0; elapsed < duration; elapsed += Time::Delta()) {
        step(easing ? easing(elapsed / duration) : Easing::Default(elapsed / duration));
        co_yield NextStep;
    }
}

int Between(int from, int to, float t) {
    return WrappingAdd(from, Truncate(t * float(WrappingSubtract(to, from))));
}

Quat Between(Quat from, Quat to, float t) {
    return glm::slerp(from, to, t);
}

Routine SimpleShake(Vec3 strength, float duration, float vibrato, Callback<Vec3> callback, EasingFunc easing) {
    if (duration <= 0) {
        throw RangeError("duration");
    }
    if (!callback) {
        throw ArgumentError("callback");
    }
    // Half a second at a vibrato of 10 gives 5 segments. With fewer than 2 there would be no point
    // between the two ends, which stay zero.
    const int segments = std::max(2, Truncate(duration * vibrato));
    std::vector<Vec3> points(segments + 1);
    for (int i = 1; i < segments; ++i) {
        points[i] = RandomDirection() * Vec3(strength.x, strength.y, 0);
    }
    easing = easing ? easing : Easing::Default;
    Routine frames = RunEased(duration, Easing::Linear, [&](float t) {
        const float place = t * float(segments);
        // Rounding could lift `place` to `segments`; the limit keeps `segment + 1` inside the
        // list. The easing starts afresh in each segment.
        const int segment = std::min(Truncate(place), segments - 1);
        callback(Lerp(points[segment], points[segment + 1], easing(place - float(segment))));
    });
    while (frames.Step()) {
        co_yield NextStep;
    }
    callback({});
}

Vec3 RandomDirection() {
    const float z = Random::Shared().Range(-1.0f, 1.0f);
    const float angle = Random::Shared().Range(0.0f, 2 * std::numbers::pi_v<float>);
    return {Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(1 - z * z), z};
}

} // namespace Game::CoreKernel
