/*
 * Zeroes a projectile's alpha at the start and forwards its order to the same animator; without an
 * animator both do nothing.
 */
#include "fx/Core.Fly/FlyItemUI.h"

namespace Core::Fly {

void FlyItemUI::Describe(Fields& field) {
    field("_view", _view);
    field("_lerpAnimatorAlpha", _lerpAnimatorAlpha);
}

void FlyItemUI::OnFlyStart() {
    if (_lerpAnimatorAlpha) {
        _lerpAnimatorAlpha->SetAlpha(0);
    }
}

void FlyItemUI::SetOrder(int order) {
    if (_lerpAnimatorAlpha) {
        _lerpAnimatorAlpha->SetOrder(order);
    }
}

} // namespace Core::Fly
