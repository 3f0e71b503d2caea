/*
 * Forwards inject and reject events from the bus to the module injector.
 */
#include "ui/Core.UI/Helpers/Overlay.h"

namespace Core::UI {

void Overlay::Subscribe(Handlers& on) {
    on(OverlayEvent::INJECT, &Overlay::OnInject);
    on(OverlayEvent::REJECT, &Overlay::OnReject);
}

void Overlay::OnInject(const OverlayEvent& event) {
    // Nobody awaits the injection; the token ties it to this component's life.
    _injector->Inject(event.Injection, DestroyToken()).Forget();
}

void Overlay::OnReject(const OverlayEvent& event) {
    _injector->Reject(event.Injection);
}

} // namespace Core::UI
