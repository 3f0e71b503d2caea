/*
 * Switches a badge on and off, with or without its animation.
 */
#include "ui/Core.UI/Notices/Notificator.h"

#include "engine/scene/Entity.h"

namespace Core::UI {

void Notificator::Describe(Fields& field) {
    field("_animator", _animator);
    field("_text", _text);
    field("_showed", _showed);
}

void Notificator::Show(bool silent) {
    // Repeated calls do not restart the animation. The flag is also a template field, and if set
    // there, Show does nothing until the first Hide.
    if (std::exchange(_showed, true)) {
        return;
    }
    Owner().SetActive(true);
    if (!silent) {
        _animator->SetTrigger("show");
    }
}

void Notificator::Hide(bool silent) {
    _showed = false;
    if (silent) {
        Owner().SetActive(false);
    } else {
        _animator->SetTrigger("hide");
    }
}

} // namespace Core::UI
