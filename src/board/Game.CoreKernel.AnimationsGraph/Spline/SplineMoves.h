#pragma once

#include "board/Game.CoreKernel.AnimationsGraph/Motion/Interpolation.h"
#include "board/Game.CoreKernel.AnimationsGraph/Spline/CatmullRomSpline.h"
#include "board/Game.CoreKernel.AnimationsGraph/Spline/CatmullRomSplineQ.h"

namespace Game::CoreKernel {

/// The channels of one move. One that is absent reports zeros.
struct Splines {
    std::optional<CatmullRomSpline> Position;
    std::optional<CatmullRomSplineQ> Rotation;
    std::optional<CatmullRomSpline> Scale;

    /// Of the longest.
    float Duration() const;
};

/// Keyframes that are spread evenly over a duration. An empty list is an absent channel.
struct SpacedKeyframes {
    std::vector<Vec3> Positions;
    std::vector<Quat> Rotations;
    std::vector<Vec3> Scales;
    float Duration = 0;
    bool LinearZ = false;
};

/// Keyframes that bring their own times, from 0 on.
struct TimedKeyframes {
    std::vector<CatmullRomSpline::Point> Positions;
    std::vector<CatmullRomSplineQ::Point> Rotations;
    std::vector<CatmullRomSpline::Point> Scales;
    bool LinearZ = false;
};

using SplineKeyframes = std::variant<SpacedKeyframes, TimedKeyframes>;
using SplineCallback = std::function<void(Vec3 position, Quat rotation, Vec3 scale, float normalizedTime)>;

/// Walks the channels together, reporting in each frame and at the end. A scale is never reported below zero.
Routine Spline(Splines splines, SplineCallback callback, EasingFunc easing = {});
/// Reports nothing at all for keyframes that were given no time.
Routine Spline(SplineKeyframes keyframes, SplineCallback callback, EasingFunc easing = {});

// The same for some of the channels, each with a callback of its own. Only `time` may be empty: for any
// other, the call itself throws.
Routine SplineP(SplineKeyframes keyframes, Callback<Vec3> callback, Callback<float> time = {}, EasingFunc easing = {});
Routine SplineR(SplineKeyframes keyframes, Callback<Quat> callback, Callback<float> time = {}, EasingFunc easing = {});
Routine SplineS(SplineKeyframes keyframes, Callback<Vec3> callback, Callback<float> time = {}, EasingFunc easing = {});
Routine SplinePR(SplineKeyframes keyframes, Callback<Vec3> positionCallback, Callback<Quat> rotationCallback,
                 Callback<float> time = {}, EasingFunc easing = {});
Routine SplinePS(SplineKeyframes keyframes, Callback<Vec3> positionCallback, Callback<Vec3> scaleCallback,
                 Callback<float> time = {}, EasingFunc easing = {});

} // namespace Game::CoreKernel
