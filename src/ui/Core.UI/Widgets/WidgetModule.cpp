/*
 * Puts a HUD module's animations behind a lock, which the animator sees as its "Locked" parameter.
 * A state requested while locked is dropped, so unlocking replays nothing.
 */
#include "ui/Core.UI/Widgets/WidgetModule.h"

#include "interfaces/Core.Interface.UI/IHUDManager.h"

namespace Core::UI {

void WidgetModule::Describe(Fields& field) {
    field("_animator", _animator);
    Super::Describe(field);
}

void WidgetModule::Subscribe(Handlers& on) {
    on(HUDEvent::HIDE_INITIATION, &WidgetModule::OnHUDHide);
}

void WidgetModule::SetLock(bool status) {
    _lock = status;
    _animator->SetBool("Locked", status);
}

void WidgetModule::Play(std::string_view state) {
    if (!_lock) {
        _animator->Play(state);
    }
}

} // namespace Core::UI
