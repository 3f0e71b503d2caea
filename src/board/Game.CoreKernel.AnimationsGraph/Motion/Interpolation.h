#pragma once

#include "board/Game.CoreKernel.AnimationsGraph/Motion/Easing.h"
#include "engine/tasks/Routine.h"

namespace Game::CoreKernel {

template <class T>
using Callback = std::function<void(T)>;

/// Reports the eased share of `duration` seconds of game time in each frame, and ends once they have passed. It never
/// reports the end itself. An empty easing is `Easing::Default`.
///
/// The motions built on it step it themselves. Yielded as a nested routine, it would begin a frame late in the graph,
/// and be out of reach of `Limit` and of the time limit.
Routine RunEased(float duration, EasingFunc easing, Callback<float> step);

// None of these is clamped, so an easing that overshoots carries the value past its end.
int Between(int from, int to, float t);
Quat Between(Quat from, Quat to, float t);
template <class T>
T Between(T from, T to, float t) {
    return LerpUnclamped(from, to, t);
}

/// Reports a number, a vector or a rotation on its way in each frame, and at last exactly `to`.
template <class T>
Routine Interpolate(T from, T to, float duration, Callback<std::type_identity_t<T>> callback, EasingFunc easing = {}) {
    if (!callback) {
        throw ArgumentError("callback");
    }
    Routine frames = RunEased(duration, easing, [&](float t) { callback(Between(from, to, t)); });
    while (frames.Step()) {
        co_yield NextStep;
    }
    callback(to);
}

/// Reports offsets in the plane that change direction `vibrato` times a second, and at last exactly zero.
Routine SimpleShake(Vec3 strength, float duration, float vibrato, Callback<Vec3> callback, EasingFunc easing = {});

/// Evenly spread over the unit sphere.
Vec3 RandomDirection();

} // namespace Game::CoreKernel
