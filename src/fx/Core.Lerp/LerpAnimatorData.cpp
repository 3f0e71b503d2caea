/*
 * Reads a pose, as position, rotation in degrees and scale, from an entity or an animation target,
 * in local or world space.
 */
#include "fx/Core.Lerp/LerpAnimatorData.h"

namespace Core::Lerping {

AnimationData AnimationData::Of(const Entity& entity, bool local) {
    // Scale is the local one in either space, which matches how `Animate` writes it back.
    return {local ? entity.LocalPosition() : entity.Position(),
            local ? ToEulerDegrees(entity.LocalRotation()) : ToEulerDegrees(entity.Rotation()), entity.LocalScale()};
}

AnimationData AnimationData::Of(const IAnimationTarget& target, bool local) {
    return {Vec3(local ? target.LocalPosition() : target.Position(), 0),
            local ? target.LocalEulerAngles() : target.EulerAngles(), target.LocalScale()};
}

AnimationData LerpAnimatorData::TargetToAnimationData(bool local) const {
    AnimationData data = AnimationData::Of(Require(Target), local);
    // An override wins over the target's own rotation.
    data.Rotation = TargetRotation.value_or(data.Rotation);
    data.Alpha = 1;
    return data;
}

} // namespace Core::Lerping
