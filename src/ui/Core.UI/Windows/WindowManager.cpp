/*
 * Wraps a window request in a queue action that opens the window and lasts until it has hidden, so
 * that the queue can put windows one after another. The base controller does the showing and calls
 * back at each stage, which is passed on as a WindowEvent. A component that is also a widget
 * controller rules the widgets between the two Observe calls.
 */
#include "ui/Core.UI/Windows/WindowManager.h"

#include "app/Core.ActionQueue/IActionQueue.h"
#include "foundation/Core.Common/EventSystemContainer.h"
#include "ui/Core.UI/Widgets/WidgetManager.h"

namespace Core::UI {

namespace {

class WindowDisplayAction final : public QueueAction {
    ENGINE_TYPE(WindowDisplayAction, QueueAction)

    explicit WindowDisplayAction(UIController::Request request) : _request(std::move(request)) {}

    void Inject(Injector& in) override { in(_windowManager); }

    Task<> Execute(CancellationToken token) override {
        // Opens past the queue, as Open would only queue the request again.
        _windowManager->ShowInstant(_request);
        // If the token ends this wait early, the handler set in Queue destroys the model.
        return WithCancellation(_request.Model->HideCompletion(), std::move(token));
    }

private:
    Ref<WindowManager> _windowManager;
    UIController::Request _request;
};

} // namespace

void WindowManager::Inject(Injector& in) {
    Super::Inject(in);
    in(_dispatcher);
    in(_widgetManager);
    in(_actionQueue);
}

void WindowManager::Queue(std::string_view priority, const Request& request) {
    auto action = std::make_shared<WindowDisplayAction>(request);
    // Whether the queue drops it or cuts it short, nobody may be left waiting for the window.
    action->Completion().WhenDone([model = request.Model] {
        // A window that closed in the normal way is left alone.
        if (!model->HideCompletion().IsDone()) {
            model->Destroy();
        }
    });
    _actionQueue->Execute(priority, std::move(action));
}

Task<> WindowManager::ShowInternal(Request request) {
    const InputBlocker blocker(request.Model->TemplateAddress());
    // A window that goes while it initialises must not keep input off until that is done.
    co_await WithCancellation(Super::ShowInternal(request), request.Model->Token());
}

void WindowManager::ObserveInitiation(UIModel&, UIModelComponent& component) {
    if (auto* controller = dynamic_cast<IWidgetController*>(&component)) {
        _widgetManager->Register(*controller);
    }
}

void WindowManager::ObserveCompletion(UIModel&, UIModelComponent& component) {
    // The manager may be gone by the time a window ends, unlike at registration.
    if (auto* controller = dynamic_cast<IWidgetController*>(&component); controller && _widgetManager) {
        _widgetManager->Unregister(*controller);
    }
}

void WindowManager::ShowInitiation(UIModel& model, UIModelComponent& component) {
    Announce(WindowEvent::SHOW_INITIATION, model, component);
}

void WindowManager::ShowCompletion(UIModel& model, UIModelComponent& component) {
    Announce(WindowEvent::SHOW_COMPLETION, model, component);
}

void WindowManager::HideInitiation(UIModel& model, UIModelComponent& component) {
    Announce(WindowEvent::HIDE_INITIATION, model, component);
}

void WindowManager::HideCompletion(UIModel& model, UIModelComponent& component) {
    Announce(WindowEvent::HIDE_COMPLETION, model, component);
}

void WindowManager::Announce(std::string_view stage, UIModel& model, const UIModelComponent& component) const {
    // The cast is unchecked, so a model shown through this manager must be a WindowModel.
    _dispatcher->Dispatch(WindowEvent(stage, component.GetType(), Share(&static_cast<WindowModel&>(model))));
}

} // namespace Core::UI
