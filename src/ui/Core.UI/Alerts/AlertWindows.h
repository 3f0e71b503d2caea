/*
 * Declares the windows behind the alert models. One base does nearly all the work, taking texts,
 * button states and results from its model. The final classes tie it to one model type each, and
 * of these only the confirm window adds behaviour, an input that must match a code.
 */
#pragma once

#include "ui/Core.Localization/LocalizationModule.h"
#include "ui/Core.UI/Alerts/AlertModels.h"
#include "ui/Core.UI/Windows/Window.h"

namespace Engine {
class TextInput;
}

namespace Core::UI {

class StateViewContainer;
class UIModuleInjector;

/// Its buttons are wired to "Confirm" and "Decline".
class AbstractAlertWindow : public Window {
    ENGINE_TYPE(AbstractAlertWindow, Window)

    void Describe(Fields& field) override;
    void Expose(Actions& action) override;

    // The result comes from the model, so a caller can change what either button reports without a
    // new window class.
    void Confirm() { CloseWith(Alert().ConfirmResult); }
    void Decline() { CloseWith(Alert().DeclineResult); }

protected:
    Task<> ShowInitiation(CancellationToken token) override;

    // Protected because ConfirmWindow changes its state as the player types.
    Ref<StateViewContainer> _confirmButton;

private:
    // The cast is not checked at run time, so the window's model must derive from
    // AbstractAlertWindowModel.
    AbstractAlertWindowModel& Alert() const { return static_cast<AbstractAlertWindowModel&>(Require(UntypedModel())); }
    void CloseWith(AlertResult result);

    Ref<Localization::LocalizationModule> _title;
    Ref<Localization::LocalizationModule> _description;
    Ref<Localization::LocalizationModule> _confirmLabel;
    Ref<StateViewContainer> _declineButton;
    Ref<Localization::LocalizationModule> _declineText;
    // Must be set even for alerts without an injection, since each showing clears it.
    Ref<UIModuleInjector> _injector;
    // Optional, for templates that have no such button.
    Ref<StateViewContainer> _buttonView;
    Audio::AudioReference _sfx{"audio/ui/alert"};
};

class AlertWindow final : public UIComponentOf<AlertWindowModel, AbstractAlertWindow> {
    ENGINE_TYPE(AlertWindow, AbstractAlertWindow)
};

class AlertTwoButtonsWindow final : public UIComponentOf<AlertTwoButtonsWindowModel, AbstractAlertWindow> {
    ENGINE_TYPE(AlertTwoButtonsWindow, AbstractAlertWindow)
};

class PromptWindow final : public UIComponentOf<PromptWindowModel, AbstractAlertWindow> {
    ENGINE_TYPE(PromptWindow, AbstractAlertWindow)
};

class ConfirmWindow final : public UIComponentOf<ConfirmWindowModel, AbstractAlertWindow> {
    ENGINE_TYPE(ConfirmWindow, AbstractAlertWindow)

    void Describe(Fields& field) override;
    void OnInputChange(const std::string& text);

private:
    void OnAwake() override;
    Task<> ShowInitiation(CancellationToken token) override;
    Task<> ShowCompletion(CancellationToken token) override;

    Ref<TextInput> _input;
};

} // namespace Core::UI
