#pragma once

#include "ui/Core.UI/UIController.h"
#include "ui/Core.UI/Windows/WindowModel.h"

namespace Core {
class IActionQueue;
}

namespace Core::UI {

class WidgetManager;

struct WindowActionPriorities {
    static constexpr std::string_view WindowRuntimeDisplay = "WindowRuntimeDisplay";
};

/// Shows windows as actions of the action queue, each of which lasts until its window has hidden. Input is off while a
/// window is created and opens. A window that the queue drops has its model destroyed.
class WindowManager final : public UIControllerOf<WindowModel> {
    ENGINE_TYPE(WindowManager, UIControllerOf<WindowModel>)

    void Inject(Injector& in) override;

    /// `Show`, for a model whose class the caller no longer knows.
    void Open(const Request& request) override { Queue(WindowActionPriorities::WindowRuntimeDisplay, request); }
    void Queue(std::string_view priority, const Request& request);

    /// Under a priority of the caller's own.
    template <std::derived_from<WindowModel> TModel>
    void ShowAs(std::string_view priority, std::shared_ptr<TModel> model) {
        Queue(priority, Request(std::move(model)));
    }

    /// Past the queue.
    template <std::derived_from<WindowModel> TModel>
    std::shared_ptr<TModel> ShowInstant(std::shared_ptr<TModel> model) {
        ShowInstant(Request(model));
        return model;
    }
    void ShowInstant(const Request& request) { Super::Open(request); }

private:
    Task<> ShowInternal(Request request) override;
    void ObserveInitiation(UIModel& model, UIModelComponent& component) override;
    void ObserveCompletion(UIModel& model, UIModelComponent& component) override;
    void ShowInitiation(UIModel& model, UIModelComponent& component) override;
    void ShowCompletion(UIModel& model, UIModelComponent& component) override;
    void HideInitiation(UIModel& model, UIModelComponent& component) override;
    void HideCompletion(UIModel& model, UIModelComponent& component) override;

    void Announce(std::string_view stage, UIModel& model, const UIModelComponent& component) const;

    Ref<EventDispatcher> _dispatcher;
    Ref<WidgetManager> _widgetManager;
    Ref<IActionQueue> _actionQueue;
};

} // namespace Core::UI
