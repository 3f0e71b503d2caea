#pragma once

#include "ui/Core.UI/Widgets/Widget.h"

namespace Core::UI {

/// Has the controller that registered last set the state of every widget. Without one, all are `BackgroundFull`.
class WidgetManager final : public Object {
    ENGINE_TYPE(WidgetManager, Object)

    void Register(IWidgetController& controller);
    void Unregister(IWidgetController& controller);

private:
    friend class Widget;

    /// An id that is taken keeps its first widget.
    void Register(const std::string& id, Widget& widget);
    void Unregister(const std::string& id) { _widgets.erase(id); }
    void UpdateAll();
    void Update(Widget& widget);

    OrderedMap<std::string, Ref<Widget>> _widgets;
    std::vector<Ref<IWidgetController>> _controllers;
};

} // namespace Core::UI
