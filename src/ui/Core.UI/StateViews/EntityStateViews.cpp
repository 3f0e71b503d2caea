/*
 * Writes state entries to transforms, rect transforms and animators, and names their template
 * fields. Rotations are kept as degrees about each axis and converted only when they are applied.
 */
#include "ui/Core.UI/StateViews/EntityStateViews.h"

namespace Core::UI {

void StateViewTransformData::Describe(Fields& field) {
    field("position", LocalPosition);
    field("rotation", LocalRotation);
    field("scale", LocalScale);
}

void StateViewTransform::Apply(Entity& target, const StateViewTransformData& data) {
    target.SetLocalPosition(data.LocalPosition);
    target.SetLocalRotation(FromEulerDegrees(data.LocalRotation));
    target.SetLocalScale(data.LocalScale);
}

void StateViewRectTransformData::Describe(Fields& field) {
    field("size", SizeDelta);
    field("at", AnchoredPosition);
    field("rotation", LocalRotation);
    field("scale", LocalScale);
}

void StateViewRectTransform::Apply(RectTransform& target, const StateViewRectTransformData& data) {
    target.SetSizeDelta(data.SizeDelta);
    target.SetAnchoredPosition(data.AnchoredPosition);
    // Rotation and scale are set on the entity, while size and anchored position are set on the
    // rect transform.
    target.Owner().SetLocalRotation(FromEulerDegrees(data.LocalRotation));
    target.Owner().SetLocalScale(data.LocalScale);
}

void BoolAnimatorParameterData::Describe(Fields& field) {
    field("parameter", _parameter);
    field("value", _value);
}

void StateViewAnimatorParameter::Apply(Animator& target, const std::shared_ptr<IAnimatorParameterData>& data) {
    // A state with no parameter data leaves the animator alone, so a parameter set by an earlier
    // state keeps its value.
    if (data) {
        data->Apply(target);
    }
}

} // namespace Core::UI
