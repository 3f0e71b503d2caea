#pragma once

#include "engine/scene/WiredEvent.h"
#include "engine/tween/Curve.h"
#include "foundation/Core.Common/Common.h"

namespace Core::UI {

BOOST_DEFINE_ENUM_CLASS(ScreenOrientation, Portrait, Landscape)

/// Moves or scales its entity by the screen's shape: `"scale": {"a": 0.8, "b": 1}` runs from the narrowest screen to
/// the widest.
class AspectRatioDependent final : public Component {
    ENGINE_TYPE(AspectRatioDependent, Component)

    static constexpr float MIN_RATIO = 1.3333334f;
    static constexpr float MAX_RATIO = 2.3333333f;
    static constexpr float MIN_RATIO_PORTRAIT = 0.42857143f;
    static constexpr float MAX_RATIO_PORTRAIT = 0.75f;

    struct DrivenVector3 {
        Vec3 ValueA;
        Vec3 ValueB;
        Curve Shape = Curve::Linear(0, 0, 1, 1);
        WiredEvent Changed;

        void Describe(Fields& field);
        Vec3 ValueAt(float aspect) const { return Lerp(ValueA, ValueB, Shape.Evaluate(aspect)); }
    };

    void Describe(Fields& field) override;

    float GetMinRatio() const { return _orientation == ScreenOrientation::Portrait ? MIN_RATIO_PORTRAIT : MIN_RATIO; }
    float GetMaxRatio() const { return _orientation == ScreenOrientation::Portrait ? MAX_RATIO_PORTRAIT : MAX_RATIO; }
    /// From 0 at the least ratio to 1 at the greatest.
    float GetAspectRatio() const;
    void ForceUpdate();

protected:
    void OnEnable() override { ForceUpdate(); }

private:
    void OnUpdate() override;

    ScreenOrientation _orientation = ScreenOrientation::Portrait;
    /// Absent for what is not driven.
    std::optional<DrivenVector3> _drivenPosition;
    std::optional<DrivenVector3> _drivenScale;
    std::optional<float> _cachedAspect;
};

/// When it is enabled, scales its entity by a curve of the screen's width over its height.
class AnimationCurveScaler final : public Component {
    ENGINE_TYPE(AnimationCurveScaler, Component)

    void Describe(Fields& field) override { field("curve", _curve); }

protected:
    void OnEnable() override;

private:
    Curve _curve = Curve::Constant(1);
};

} // namespace Core::UI
