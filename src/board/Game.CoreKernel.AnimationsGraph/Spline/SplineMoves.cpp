/*
 * Plays position, rotation and scale splines together as one motion. Keyframes are first turned
 * into `Splines` by `SplinesOf`, and then a single clock from `RunEased` drives all the channels.
 * The variants for some of the channels wrap their callbacks in `Channels` and hand over to the
 * general one.
 */
#include "board/Game.CoreKernel.AnimationsGraph/Spline/SplineMoves.h"

namespace Game::CoreKernel {

namespace {

// Gives the callback back, so that the check fits inside an initialiser. The name ends up in the
// error.
template <class Function>
Function Required(Function callback, const std::string& name) {
    if (!callback) {
        throw ArgumentError(name);
    }
    return callback;
}

std::optional<Splines> SplinesOf(const SpacedKeyframes& keys) {
    // `SpreadOver` throws for such a duration; giving nothing here makes the move end quietly
    // instead.
    if (keys.Duration <= 0) {
        return std::nullopt;
    }
    // The 0 and `true` repeat the defaults, just to reach `linearZ`. Scales keep `is2d`, so their
    // z has no part in the spacing.
    return Splines{CatmullRomSpline(keys.Positions, false, keys.Duration, 0, true, keys.LinearZ),
                   CatmullRomSplineQ(keys.Rotations, false, keys.Duration),
                   CatmullRomSpline(keys.Scales, false, keys.Duration)};
}

std::optional<Splines> SplinesOf(const TimedKeyframes& keys) {
    const Splines splines{CatmullRomSpline(keys.Positions, false, keys.LinearZ), CatmullRomSplineQ(keys.Rotations),
                          CatmullRomSpline(keys.Scales)};
    // The duration is known only once the splines are built. Positions up to 2 seconds and scales
    // up to 3 make it 3.
    return splines.Duration() > 0 ? std::optional(splines) : std::nullopt;
}

/// Hands each channel to its own callback.
struct Channels {
    Callback<Vec3> Position;
    Callback<Quat> Rotation;
    Callback<Vec3> Scale;
    Callback<float> Time;

    void operator()(Vec3 position, Quat rotation, Vec3 scale, float time) const {
        // An empty callback is skipped. `void()` gives both branches the same type.
        const auto report = [](const auto& callback, auto value) { return callback ? callback(value) : void(); };
        report(Position, position);
        report(Rotation, rotation);
        report(Scale, scale);
        report(Time, time);
    }
};

} // namespace

float Splines::Duration() const {
    const auto of = [](const auto& spline) { return spline ? spline->Duration() : 0; };
    // With zero in front, a duration that is not a number never wins.
    return std::max({0.0f, of(Position), of(Rotation), of(Scale)});
}

Routine Spline(Splines splines, SplineCallback callback, EasingFunc easing) {
    callback = Required(callback, "callback");
    const auto report = [&](float progress) {
        // Every channel is read at the same time in seconds, not at its own share. With lengths of
        // 2 and 3, progress 0.8 means 2.4 seconds, and the shorter channel rests at its last
        // keyframe unless it loops.
        const float time = splines.Duration() * progress;
        callback(splines.Position ? splines.Position->Get(time) : Vec3(),
                 splines.Rotation ? splines.Rotation->Get(time) : Quat(0, 0, 0, 0),
                 splines.Scale ? glm::max(splines.Scale->Get(time), Vec3()) : Vec3(), progress);
    };
    // The clamp cuts off an easing that overshoots, so the move never leaves its path.
    Routine frames = RunEased(splines.Duration(), easing, [&](float t) { report(Clamp01(t)); });
    while (frames.Step()) {
        co_yield NextStep;
    }
    // `RunEased` leaves out the end. For splines without a duration this is the only report.
    report(1);
}

Routine Spline(SplineKeyframes keyframes, SplineCallback callback, EasingFunc easing) {
    // Checked before the keyframes, so an empty callback throws even if there is nothing to play.
    callback = Required(callback, "callback");
    if (const auto splines = std::visit([](const auto& keys) { return SplinesOf(keys); }, keyframes)) {
        for (Routine move = Spline(*splines, callback, easing); move.Step();) {
            co_yield NextStep;
        }
    }
}

// Not a coroutine itself but a function that returns one, which is why `Required` throws at the
// call and not at a later step.
Routine SplineP(SplineKeyframes keyframes, Callback<Vec3> callback, Callback<float> time, EasingFunc easing) {
    return Spline(keyframes, Channels{.Position = Required(callback, "callback"), .Time = time}, easing);
}

Routine SplineR(SplineKeyframes keyframes, Callback<Quat> callback, Callback<float> time, EasingFunc easing) {
    return Spline(keyframes, Channels{.Rotation = Required(callback, "callback"), .Time = time}, easing);
}

Routine SplineS(SplineKeyframes keyframes, Callback<Vec3> callback, Callback<float> time, EasingFunc easing) {
    return Spline(keyframes, Channels{.Scale = Required(callback, "callback"), .Time = time}, easing);
}

Routine SplinePR(SplineKeyframes keyframes, Callback<Vec3> positionCallback, Callback<Quat> rotationCallback,
                 Callback<float> time, EasingFunc easing) {
    // `Scale` stays empty, so the zeros of a channel without keyframes are not passed on.
    const Channels channels{.Position = Required(positionCallback, "positionCallback"),
                            .Rotation = Required(rotationCallback, "rotationCallback"),
                            .Time = time};
    return Spline(keyframes, channels, easing);
}

Routine SplinePS(SplineKeyframes keyframes, Callback<Vec3> positionCallback, Callback<Vec3> scaleCallback,
                 Callback<float> time, EasingFunc easing) {
    const Channels channels{.Position = Required(positionCallback, "positionCallback"),
                            .Scale = Required(scaleCallback, "scaleCallback"),
                            .Time = time};
    return Spline(keyframes, channels, easing);
}

} // namespace Game::CoreKernel
