#pragma once

#include "ui/Core.UI/Tooltips/TooltipModel.h"
#include "ui/Core.UI/UIController.h"

namespace Core::UI {

class Tooltip;

/// Keeps one tooltip on screen, and closes it when its time is up or the player turns to something else. Showing the
/// open one again closes it.
class TooltipController final : public UIControllerOf<TooltipModel> {
    ENGINE_TYPE(TooltipController, UIControllerOf<TooltipModel>)

    using Super::Hide;

    void Subscribe(Handlers& on) override;
    void Hide() { Hide(_model); }

private:
    Task<> ShowInternal(Request request) override;
    void ObserveInitiation(UIModel& model, UIModelComponent& component) override;
    void ObserveCompletion(UIModel& model, UIModelComponent&) override { Forget(model); }
    void ShowCompletion(UIModel& model, UIModelComponent& component) override;
    void HideInitiation(UIModel& model, UIModelComponent&) override { Forget(model); }

    void OnWindowShow();
    void Forget(const UIModel& model);
    Task<> Watch(std::shared_ptr<TooltipModel> model, Ref<Tooltip> tooltip);
    /// Ends on a press that closes the tooltip, or when that has closed.
    Task<> WatchInput(std::shared_ptr<TooltipModel> model, Ref<Tooltip> tooltip);

    Ref<TooltipModel> _model;
};

/// Shows a text when the button beside it, which is wired to "ShowTooltip", is pressed.
class TooltipTextButton final : public TooltipParametersProvider {
    ENGINE_TYPE(TooltipTextButton, TooltipParametersProvider)

    void Describe(Fields& field) override;
    void Inject(Injector& in) override;
    void Expose(Actions& action) override;

    /// A key.
    const std::string& Text() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    void ShowTooltip();

private:
    Ref<TooltipController> _tooltipController;
    std::string _text;
    bool _alignLeft = false;
};

} // namespace Core::UI
