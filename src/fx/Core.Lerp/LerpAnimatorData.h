/*
 * Holds the plain data of a move: the pose at one moment, and what moves where and after which
 * delay.
 */
#pragma once

#include "fx/Core.Lerp/AnimationTarget.h"

namespace Core::Lerping {

/// One moment of a move.
struct AnimationData {
    Vec3 Position;
    Vec3 Rotation; ///< Degrees.
    Vec3 Scale;
    // `Of` leaves this at 0, so a start read from an entity begins there.
    float Alpha = 0;

    static AnimationData Of(const Entity& entity, bool local);
    static AnimationData Of(const IAnimationTarget& target, bool local);
};

/// One move.
struct LerpAnimatorData {
    Ref<Entity> Source; ///< What moves.
    AnimationTargetPtr SourceLerp;
    AnimationTargetPtr Target;
    float Delay = 0;
    std::function<void()> Callback;
    // When set, replaces the target's rotation in `TargetToAnimationData`.
    std::optional<Vec3> TargetRotation;

    void OverrideTargetRotation(Vec3 rotation) { TargetRotation = rotation; }
    AnimationData TargetToAnimationData(bool local) const;
};

} // namespace Core::Lerping
