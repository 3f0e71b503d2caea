/*
 * Lets a new tooltip replace the current one and decides when that one ends. `_model` is the
 * shared state: ObserveInitiation sets it, Forget clears it when that model hides, and the
 * watching coroutines compare their own model with it. Once a show has completed, Watch waits for
 * a closing press, the time limit or the completion source, whichever comes first.
 */
#include "ui/Core.UI/Tooltips/TooltipController.h"

#include "engine/platform/RawInput.h"
#include "foundation/Core.Common/Extensions/EntityExtensions.h"
#include "interfaces/Core.Interface.UI/IHUDManager.h"
#include "ui/Core.UI/Tooltips/Tooltip.h"
#include "ui/Core.UI/Windows/WindowModel.h"

namespace Core::UI {

void TooltipController::Subscribe(Handlers& on) {
    for (const std::string_view type : {WindowEvent::SHOW_INITIATION, WindowEvent::SHOW_COMPLETION,
                                        WindowEvent::HIDE_COMPLETION, HUDEvent::HIDE_INITIATION}) {
        on(type, &TooltipController::OnWindowShow);
    }
}

Task<> TooltipController::ShowInternal(Request request) {
    // TooltipTextButton builds a new model at each press, so the open tooltip is recognised by
    // content, not identity. The new model is not shown, hence destroyed here.
    if (_model && _model->ContentEquals(static_cast<TooltipModel&>(*request.Model))) {
        Hide();
        request.Model->Destroy();
        return {};
    }
    return Super::ShowInternal(std::move(request));
}

void TooltipController::ObserveInitiation(UIModel& model, UIModelComponent&) {
    // Hide acts on `_model`, so it must run while that is still the old tooltip. If the old one
    // reports its hide later, Forget finds another model there and leaves it alone.
    Hide();
    _model = static_cast<TooltipModel&>(model);
}

void TooltipController::ShowCompletion(UIModel& model, UIModelComponent& component) {
    if (_model == &model) {
        Watch(_model.Lock(), dynamic_cast<Tooltip&>(component)).Forget();
    }
}

void TooltipController::OnWindowShow() {
    if (_model && _model->Parameters.RemoveOnWindow) {
        Hide();
    }
}

void TooltipController::Forget(const UIModel& model) {
    if (_model == &model) {
        _model = nullptr;
    }
}

Task<> TooltipController::Watch(std::shared_ptr<TooltipModel> model, Ref<Tooltip> tooltip) {
    const TooltipParameters& parameters = model->Parameters;
    co_await WhenAny({WatchInput(model, tooltip),
                      Delay(parameters.Timeout.value_or(TooltipParameters::DEFAULT_TIMEOUT)),
                      parameters.TimeoutCompletionSource.GetTask()});
    // Another tooltip may have taken over during the wait, and Hide would close that one.
    if (_model == model) {
        Hide();
    }
}

Task<> TooltipController::WatchInput(std::shared_ptr<TooltipModel> model, Ref<Tooltip> tooltip) {
    const RawInput& input = RawInput::Current();
    const Ref<Entity>& target = model->Parameters.Target;
    // Presses in the first two frames are not looked at. The loop also ends once `_model` is
    // replaced or cleared.
    for (co_await Frames(2); _model == model; co_await NextFrame()) {
        // A press on the target is left to the target: if its button shows the same tooltip again,
        // ShowInternal closes it. Closing it here first would make that show open it anew.
        if (!model->Parameters.RemoveOnInput || !input.WasAnyPressed() ||
            (target && target->FindRect() && ContainsScreenPoint(*target->FindRect(), input.PointerPosition()))) {
            continue;
        }
        // A tap on a bubble that answers no tap closes it, and reaches nothing under it, as the bubble takes it; one
        // beside the bubble closes it too, and goes on to what it lands on.
        if (!ContainsScreenPoint(tooltip->Root(), input.PointerPosition()) || !model->ClickCallback) {
            break;
        }
        tooltip->OnClick();
    }
}

void TooltipTextButton::Describe(Fields& field) {
    field("_text", _text);
    field("_alignLeft", _alignLeft);
    Super::Describe(field);
}

void TooltipTextButton::Inject(Injector& in) {
    in(_tooltipController);
}

void TooltipTextButton::Expose(Actions& action) {
    action("ShowTooltip", &TooltipTextButton::ShowTooltip);
}

void TooltipTextButton::ShowTooltip() {
    _tooltipController->Show(TooltipModel::CreateTextTooltip(Parameters(), _text, _alignLeft));
}

} // namespace Core::UI
