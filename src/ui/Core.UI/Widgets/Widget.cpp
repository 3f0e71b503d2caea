/*
 * Keeps a widget registered with the manager while it is enabled, and turns a newly assigned state
 * into a visible change.
 */
#include "ui/Core.UI/Widgets/Widget.h"

#include "ui/Core.UI/Widgets/WidgetManager.h"

namespace Core::UI {

void Widget::Inject(Injector& in) {
    in(_widgetManager);
}

void Widget::UpdateState(WidgetState state, bool instant) {
    // The exchange must come first, so that an inactive widget still remembers its state.
    if (std::exchange(_state, state) != state && !IsDestroyed() && Owner().IsActiveInHierarchy()) {
        OnUpdateState(instant);
    }
}

void Widget::OnEnable() {
    if (_widgetManager) {
        _widgetManager->Register(ID(), *this);
    }
}

void Widget::OnDisable() {
    if (_widgetManager) {
        _widgetManager->Unregister(ID());
    }
}

} // namespace Core::UI
