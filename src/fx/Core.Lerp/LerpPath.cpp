/*
 * Works out the pose of a move at a given progress and writes it to an entity. `Sample` bends the
 * straight way between two poses with the animation's curves, and takes turn, scale and alpha from
 * further curves. `Animate` has to be given the same `local` as the reading of the two poses.
 */
#include "fx/Core.Lerp/LerpPath.h"

#include "fx/Core.Lerp/LerpAnimatorAlphaComponent.h"

namespace Core::Lerping {
namespace {

Vec3 SamplePosition(const LerpAnimation& animation, Vec3 from, Vec3 to, float value) {
    const Vec2 direction = to - from;
    // Two mirrorings cancel out: a move down and to the left with both flags set keeps its bend.
    const bool mirrored =
        (direction.x < 0 && animation.MirrorVertical) != (direction.y < 0 && animation.MirrorHorizontal);
    const Vec3 bend(animation.PositionCurveX.Evaluate(value),
                    animation.PositionCurveY.Evaluate(value) * (mirrored ? -1.0f : 1.0f),
                    animation.PositionCurveZ.Evaluate(value));
    // The curves describe a move of length 1 along x, which is stretched and turned here. From (0,
    // 0) to (0, 10) the angle is 90, so a bend of (1, 0) becomes (0, 10).
    const Vec3 offset = RotatePointAroundPivot(bend * glm::distance(from, to), {}, {0, 0, GetAngleZ(direction)});
    // To land on `to` at progress 1, a relative bend must be back at 0, while an absolute one must
    // have reached (1, 0, 0) in a move without depth.
    switch (animation.MotionMode) {
    case MotionMode::Relative: return Lerp(from, to, value) + offset;
    case MotionMode::Absolute: return from + offset;
    }
    return Lerp(from, to, value);
}

float NearestAngle(float from, float to) {
    // From 350 to 10 the difference of -340 wraps to 20, giving 370; from 10 to 350 it is 340,
    // giving -10. The clamp catches rounding just outside one turn.
    const float turn = std::clamp((to - from) - 360 * std::floor((to - from) / 360), 0.0f, 360.0f);
    return from + (turn > 180 ? turn - 360 : turn);
}

} // namespace

AnimationData Sample(const LerpAnimation& animation, const AnimationData& from, const AnimationData& to, float value) {
    // Of `to`, only position and rotation are read; scale and alpha build on those of `from`.
    AnimationData data = from;
    data.Position = SamplePosition(animation, from.Position, to.Position, value);
    if (!animation.DisableRotation) {
        data.Rotation = Lerp(from.Rotation, GetNearestRotation(animation, from.Rotation, to.Rotation), value) +
                        Vec3(animation.RotationCurveX.Evaluate(value), animation.RotationCurveY.Evaluate(value),
                             animation.RotationCurveZ.Evaluate(value));
    }
    if (!animation.DisableScale) {
        data.Scale *= Vec3(Vec2(animation.ScaleCurveXY.Evaluate(value)), 1);
    }
    data.Alpha += animation.AlphaCurve.Evaluate(value);
    return data;
}

void Animate(const AnimationData& data, Entity& source, bool local) {
    if (local) {
        source.SetLocalPosition(data.Position);
        source.SetLocalRotation(FromEulerDegrees(data.Rotation));
    } else {
        source.SetPosition(data.Position);
        source.SetRotation(FromEulerDegrees(data.Rotation));
    }
    source.SetLocalScale(data.Scale);
    if (const auto alpha = source.GetComponent<ILerpAnimatorAlpha>()) {
        alpha->SetAlpha(data.Alpha);
    }
}

float GetAngleZ(Vec2 direction) {
    if (glm::length(direction) < 1e-15f) {
        return 0;
    }
    const float angle = glm::degrees(std::atan2(direction.y, direction.x));
    return angle < 0 ? angle + 360 : angle;
}

Vec3 RotatePointAroundPivot(Vec3 point, Vec3 pivot, Vec3 angles) {
    return pivot + FromEulerDegrees(angles) * (point - pivot);
}

Vec3 GetNearestRotation(const LerpAnimation& animation, Vec3 from, Vec3 to) {
    return {animation.UseNearestRotationX ? NearestAngle(from.x, to.x) : to.x,
            animation.UseNearestRotationY ? NearestAngle(from.y, to.y) : to.y,
            animation.UseNearestRotationZ ? NearestAngle(from.z, to.z) : to.z};
}

} // namespace Core::Lerping
