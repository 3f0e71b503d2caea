/*
 * Drives position and scale from the screen's aspect, mapped to a fraction between two limits and
 * shaped by a curve.
 */
#include "ui/Core.UI/Screen/AspectRatioDependent.h"

#include "engine/scene/Entity.h"
#include "ui/Core.UI/Screen/ScreenAspect.h"

namespace Core::UI {

void AspectRatioDependent::DrivenVector3::Describe(Fields& field) {
    field("a", ValueA);
    field("b", ValueB);
    field("curve", Shape);
    field("onChange", Changed);
}

void AspectRatioDependent::Describe(Fields& field) {
    field("orientation", _orientation);
    field("position", _drivenPosition);
    field("scale", _drivenScale);
}

float AspectRatioDependent::GetAspectRatio() const {
    // In landscape 16:9 is about 1.778, and (1.778 - 1.333) / (2.333 - 1.333) gives 0.444.
    return InverseLerp(GetMinRatio(), GetMaxRatio(), ScreenAspect());
}

void AspectRatioDependent::ForceUpdate() {
    const float aspect = GetAspectRatio();
    _cachedAspect = aspect;
    if (_drivenPosition) {
        Owner().SetLocalPosition(_drivenPosition->ValueAt(aspect));
        _drivenPosition->Changed.Emit();
    }
    if (_drivenScale) {
        Owner().SetLocalScale(_drivenScale->ValueAt(aspect));
        _drivenScale->Changed.Emit();
    }
}

void AspectRatioDependent::OnUpdate() {
    // Exact comparison is enough, as an unchanged screen yields the same number again.
    if (_cachedAspect != GetAspectRatio()) {
        ForceUpdate();
    }
}

void AnimationCurveScaler::OnEnable() {
    // Takes the raw ratio, not the fraction, and follows a later change only when enabled again.
    Owner().SetLocalScale(_curve.Evaluate(ScreenAspect()));
}

} // namespace Core::UI
