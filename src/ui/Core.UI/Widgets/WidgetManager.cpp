/*
 * Lets the newest live controller decide the state of the widgets. A change of controllers
 * reapplies all states, while a new widget is only brought up to date itself.
 */
#include "ui/Core.UI/Widgets/WidgetManager.h"

namespace Core::UI {

void WidgetManager::Register(IWidgetController& controller) {
    _controllers.emplace_back(controller);
    UpdateAll();
}

void WidgetManager::Unregister(IWidgetController& controller) {
    if (const auto found = std::ranges::find(_controllers, Ref(&controller)); found != _controllers.end()) {
        _controllers.erase(found);
    }
    UpdateAll();
}

void WidgetManager::Register(const std::string& id, Widget& widget) {
    if (!IsBlank(id)) {
        _widgets.TryAdd(id, widget);
        Update(widget);
    }
}

void WidgetManager::UpdateAll() {
    // Runs over a copy, as a widget's reaction may register or unregister widgets.
    for (const auto& [id, widget] : OrderedMap(_widgets)) {
        if (widget) {
            Update(*widget);
        }
    }
}

void WidgetManager::Update(Widget& widget) {
    // Destroyed controllers go first, so that the last one can be called.
    std::erase_if(_controllers, [](const Ref<IWidgetController>& controller) { return !controller; });
    if (_controllers.empty()) {
        widget.UpdateState(WidgetState::BackgroundFull);
    } else {
        _controllers.back()->UpdateWidget(widget);
    }
}

} // namespace Core::UI
