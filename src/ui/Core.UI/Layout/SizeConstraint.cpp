/*
 * Copies the source's size delta, plus an offset, to the target whenever the connected
 * `_dimensions` announces a change. A source width of 200 with an offset of 20 gives 220; a side
 * that is not forced keeps the target's own value.
 */
#include "ui/Core.UI/Layout/SizeConstraint.h"

#include "engine/scene/Entity.h"

namespace Core::UI {

void SizeConstraint::Describe(Fields& field) {
    field("source", _source);
    field("target", _target);
    field("dimensions", _dimensions);
    field("forceWidth", _forceWidth);
    field("forceHeight", _forceHeight);
    field("offsetWidth", _offsetWidth);
    field("offsetHeight", _offsetHeight);
}

void SizeConstraint::OnCreate() {
    _dimensions->OnChange.Connect(this, &SizeConstraint::Follow);
}

void SizeConstraint::Follow() {
    RectTransform& target = _target ? *_target : Owner().GetRect();
    const Vec2 source = _source->SizeDelta();
    target.SetSizeDelta({_forceWidth ? source.x + _offsetWidth : target.SizeDelta().x,
                         _forceHeight ? source.y + _offsetHeight : target.SizeDelta().y});
}

} // namespace Core::UI
