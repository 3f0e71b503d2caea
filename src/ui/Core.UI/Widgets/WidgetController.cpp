/*
 * Puts a list of id and state pairs in charge of the widgets while its component is enabled.
 * Registering makes the manager call back with the widgets, and unregistering hands them to the
 * controller before it.
 */
#include "ui/Core.UI/Widgets/WidgetController.h"

#include "ui/Core.UI/Widgets/WidgetManager.h"

namespace Core::UI {

void ApplySettings(const WidgetSettingsList& settings, Widget& widget) {
    const auto found = std::ranges::find(settings, widget.ID(), &IWidgetSettings::ID);
    if (found != settings.end()) {
        // The instant flag is left off, so the widget may animate the change.
        widget.UpdateState((*found)->State());
    }
}

void WidgetSettings::Describe(Fields& field) {
    field("_id", _id);
    field("_state", _state);
}

void WidgetController::Describe(Fields& field) {
    field("_settings", _settings).Polymorphic();
}

void WidgetController::Inject(Injector& in) {
    in(_widgetManager);
}

void WidgetController::OnEnable() {
    if (_widgetManager) {
        _widgetManager->Register(*this);
    }
}

void WidgetController::OnDisable() {
    if (_widgetManager) {
        _widgetManager->Unregister(*this);
    }
}

} // namespace Core::UI
