/*
 * Names the settings of a move one by one, for the struct and for the asset that wraps it.
 */
#include "fx/Core.Lerp/LerpAnimation.h"

namespace Core::Lerping {

void LerpAnimation::Describe(Fields& field) {
    field("TimeSource", TimeSource);
    // TimeSource decides which of these two sets the length: Time is taken as it is, while Speed
    // divides the distance, so 6 units at Speed 3 take 2 seconds.
    field("Time", Time);
    field("Speed", Speed);
    field("Easing", Easing);
    // The upper ends of two random extras, drawn anew for each play: one goes before the move, the
    // other makes it longer.
    field("RandomDelay", RandomDelay);
    field("RandomAdditionalDuration", RandomAdditionalDuration);
    field("MotionMode", MotionMode);
    field("PositionCurveX", PositionCurveX);
    field("PositionCurveY", PositionCurveY);
    field("PositionCurveZ", PositionCurveZ);
    field("DisableRotation", DisableRotation);
    field("RotationCurveX", RotationCurveX);
    field("RotationCurveY", RotationCurveY);
    field("RotationCurveZ", RotationCurveZ);
    field("UseNearestRotationX", UseNearestRotationX);
    field("UseNearestRotationY", UseNearestRotationY);
    field("UseNearestRotationZ", UseNearestRotationZ);
    field("DisableScale", DisableScale);
    field("ScaleCurveXY", ScaleCurveXY);
    field("AlphaCurve", AlphaCurve);
    field("MirrorHorizontal", MirrorHorizontal);
    field("MirrorVertical", MirrorVertical);
}

void LerpAnimationConfig::Describe(Fields& field) {
    field("_animation", _animation);
    Super::Describe(field);
}

} // namespace Core::Lerping
