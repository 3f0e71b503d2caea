#pragma once

#include "fx/Core.Lerp/LerpAnimation.h"
#include "fx/Core.Lerp/LerpAnimatorData.h"

namespace Core::Lerping {

/// The moment of a move at the eased progress `value`, which may lie outside 0 to 1.
AnimationData Sample(const LerpAnimation& animation, const AnimationData& from, const AnimationData& to, float value);

/// Puts `source` there. The alpha goes to its `ILerpAnimatorAlpha`, if it has one.
void Animate(const AnimationData& data, Entity& source, bool local);

/// Degrees counter-clockwise from the x axis, from 0 to 360; 0 for no direction.
float GetAngleZ(Vec2 direction);
Vec3 RotatePointAroundPivot(Vec3 point, Vec3 pivot, Vec3 angles);
/// `to`, moved by whole turns to within half a turn of `from` on the axes where the animation asks for it.
Vec3 GetNearestRotation(const LerpAnimation& animation, Vec3 from, Vec3 to);

} // namespace Core::Lerping
