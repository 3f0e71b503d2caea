/*
 * Gives windows their model base, on the UI layer by default, and the event that announces the
 * stages of their life. A listener picks the stage by the event's type, and the window by its
 * component class or its model.
 */
#pragma once

#include "ui/Core.UI/UIModel.h"

namespace Core::UI {

class WindowModel : public UIModel {
    ENGINE_TYPE(WindowModel, UIModel)

    explicit WindowModel(std::string templateAddress, UILayer layer = UILayer::UI)
        : UIModel(std::move(templateAddress), layer) {}
};

class WindowEvent final : public Event {
public:
    static constexpr std::string_view SHOW_INITIATION = "WindowEvent.SHOW_INITIATION";
    static constexpr std::string_view SHOW_COMPLETION = "WindowEvent.SHOW_COMPLETION";
    static constexpr std::string_view HIDE_INITIATION = "WindowEvent.HIDE_INITIATION";
    static constexpr std::string_view HIDE_COMPLETION = "WindowEvent.HIDE_COMPLETION";

    WindowEvent(std::string_view type, const TypeInfo& window, std::shared_ptr<WindowModel> model)
        : Event(type), Window(window), Model(std::move(model)) {}

    /// The class of the component: `event.Window == TypeOf<ShopWindow>()`.
    const TypeInfo& Window;
    // Shared, so a listener that keeps it also keeps the model alive.
    std::shared_ptr<WindowModel> Model;
};

} // namespace Core::UI
