#pragma once

#include "ui/Core.UI/Modules/UIModuleInjector.h"
#include "ui/Core.UI/UIComponent.h"

namespace Core::UI {

class OverlayEvent final : public Event {
public:
    static constexpr std::string_view INJECT = "OverlayEvent.INJECT";
    static constexpr std::string_view REJECT = "OverlayEvent.REJECT";

    OverlayEvent(std::string_view type, std::shared_ptr<IUIModuleInjection> injection)
        : Event(type), Injection(std::move(injection)) {}

    const std::shared_ptr<IUIModuleInjection> Injection;
};

/// A screen into which any module can put pieces of interface, by way of the bus.
class Overlay final : public UIComponent {
    ENGINE_TYPE(Overlay, UIComponent)

    void Describe(Fields& field) override { field("injector", _injector); }
    void Subscribe(Handlers& on) override;

private:
    void OnInject(const OverlayEvent& event);
    void OnReject(const OverlayEvent& event);

    Ref<UIModuleInjector> _injector;
};

} // namespace Core::UI
