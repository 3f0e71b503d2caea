#pragma once

#include "engine/assets/Asset.h"
#include "engine/tween/Curve.h"
#include "foundation/Core.Common/Common.h"

namespace Core::Lerping {

BOOST_DEFINE_ENUM_CLASS(TimeSource, Time, Distance)

/// `Relative` curves bend the straight path; `Absolute` ones alone carry the object away from the start.
BOOST_DEFINE_ENUM_CLASS(MotionMode, Relative, Absolute)

/// The shape of one move. Every curve is read at the eased progress.
struct LerpAnimation {
    Core::Lerping::TimeSource TimeSource = Core::Lerping::TimeSource::Time;
    float Time = 1;  ///< Seconds.
    float Speed = 1; ///< Units per second.
    Ease Easing = Ease::Linear;
    float RandomDelay = 0;
    float RandomAdditionalDuration = 0;

    Core::Lerping::MotionMode MotionMode = Core::Lerping::MotionMode::Relative;
    /// Along the path, across it and in depth, as fractions of its length.
    Curve PositionCurveX = Curve::Constant(0);
    Curve PositionCurveY = Curve::Constant(0);
    Curve PositionCurveZ = Curve::Constant(0);

    bool DisableRotation = false;
    /// Degrees on top of the turn from start to end.
    Curve RotationCurveX = Curve::Constant(0);
    Curve RotationCurveY = Curve::Constant(0);
    Curve RotationCurveZ = Curve::Constant(0);
    bool UseNearestRotationX = false;
    bool UseNearestRotationY = false;
    bool UseNearestRotationZ = false;

    bool DisableScale = false;
    Curve ScaleCurveXY = Curve::Constant(1); ///< A factor on the start scale.
    Curve AlphaCurve = Curve::Constant(1);

    bool MirrorHorizontal = true; ///< Flips the bend of a path that leads down.
    bool MirrorVertical = true;   ///< Flips the bend of a path that leads left.

    void Describe(Fields& field);
};

class LerpAnimationConfig final : public Asset {
    ENGINE_TYPE(LerpAnimationConfig, Asset)

    void Describe(Fields& field) override;
    const LerpAnimation& Animation() const { return _animation; }

private:
    LerpAnimation _animation;
};

} // namespace Core::Lerping
