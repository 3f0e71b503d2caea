#pragma once

#include "interfaces/Core.Interface.UI/IUIModule.h"

namespace Game {

/// Wants a widget on the map's HUD. One that is bound is asked whenever the HUD has shown.
class IWidgetProvider {
public:
    virtual ~IWidgetProvider() = default;

    virtual std::shared_ptr<UI::IUIModuleInjection> GetWidget() = 0;
};

/// Adds a widget to the HUD that is showing, or takes one off it.
class WidgetProviderEvent final : public Event {
public:
    static constexpr std::string_view REGISTERED = "WidgetProviderEvent.REGISTERED";
    static constexpr std::string_view UNREGISTERED = "WidgetProviderEvent.UNREGISTERED";

    explicit WidgetProviderEvent(Ref<IWidgetProvider> provider)
        : Event(REGISTERED), WidgetProvider(std::move(provider)) {}
    explicit WidgetProviderEvent(std::shared_ptr<UI::IUIModuleInjection> widget)
        : Event(UNREGISTERED), Widget(std::move(widget)) {}

    Ref<IWidgetProvider> WidgetProvider;
    std::shared_ptr<UI::IUIModuleInjection> Widget;
};

} // namespace Game
