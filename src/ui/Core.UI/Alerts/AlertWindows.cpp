/*
 * Shows an alert's model in its window and records which button closed it. On showing, the
 * injected module goes in first, then the texts, button states and sound. The wired buttons end in
 * CloseWith, which stores the result in the model and hides the window. The confirm window adds an
 * input that keeps its button disabled until the code is typed.
 */
#include "ui/Core.UI/Alerts/AlertWindows.h"

#include "engine/text/TextInput.h"
#include "ui/Core.UI/Modules/UIModuleInjector.h"
#include "ui/Core.UI/StateViews/StateViewContainer.h"

namespace Core::UI {

namespace {

using Localization::LocalizationModule;

// A window may leave a button unset, but a button that gets a valid text must have its label set
// too.
void ShowButton(const Ref<StateViewContainer>& button, const Ref<LocalizationModule>& label,
                const LocalizationText& text, ButtonMode mode) {
    if (!button) {
        return;
    }
    button->Owner().SetActive(text.IsValid());
    if (text.IsValid()) {
        button->SetState(mode);
        label->UpdateKey(text);
    }
}

} // namespace

void AbstractAlertWindow::Describe(Fields& field) {
    field("_title", _title);
    field("_description", _description);
    field("_confirmButton", _confirmButton);
    field("_confirmLabel", _confirmLabel);
    field("_declineButton", _declineButton);
    field("_declineText", _declineText);
    field("_injector", _injector);
    field("_buttonView", _buttonView);
    field("_sfx", _sfx);
    Super::Describe(field);
}

void AbstractAlertWindow::Expose(Actions& action) {
    action("Confirm", &AbstractAlertWindow::Confirm);
    action("Decline", &AbstractAlertWindow::Decline);
    Super::Expose(action);
}

Task<> AbstractAlertWindow::ShowInitiation(CancellationToken token) {
    co_await Super::ShowInitiation(token);
    // Clears what an earlier showing injected, so a reused window does not keep the old module.
    _injector->Clear();
    co_await _injector->Inject(Alert().Injection, token);
    // The show may have been cancelled during the wait, and must then stop before it touches the
    // texts.
    token.ThrowIfCancelled();

    const AbstractAlertWindowModel& alert = Alert();
    _title->ShowIfValid(alert.Title);
    _description->ShowIfValid(alert.Description);
    if (_buttonView) {
        _buttonView->SetState(alert.ButtonView);
    }
    ShowButton(_confirmButton, _confirmLabel, alert.Confirm, alert.ConfirmState);
    ShowButton(_declineButton, _declineText, alert.Decline, alert.DeclineState);
    if (alert.WithCustomSound) {
        PlaySound(_sfx, token);
    }
}

void AbstractAlertWindow::CloseWith(AlertResult result) {
    // Written before hiding starts, so whoever reads the model once the window is gone finds the
    // final result.
    Alert()._result = result;
    Hide().Forget();
}

void ConfirmWindow::Describe(Fields& field) {
    field("_input", _input);
    Super::Describe(field);
}

void ConfirmWindow::OnInputChange(const std::string& text) {
    if (_confirmButton) {
        // Case and outer spaces do not count, so " ok " enables the button as well.
        _confirmButton->SetState(EqualsIgnoreCase(Trim(text), ConfirmWindowModel::Code) ? ButtonMode::Positive
                                                                                        : ButtonMode::Disabled);
    }
}

void ConfirmWindow::OnAwake() {
    Super::OnAwake();
    _input->ValueChanged.Connect(this, &ConfirmWindow::OnInputChange);
}

Task<> ConfirmWindow::ShowInitiation(CancellationToken token) {
    co_await Super::ShowInitiation(token);
    // This has to follow the base, which has just set the confirm button to the model's
    // ConfirmState. The direct call to OnInputChange disables the button without relying on
    // SetText to raise ValueChanged.
    _input->SetText({});
    OnInputChange({});
}

Task<> ConfirmWindow::ShowCompletion(CancellationToken token) {
    co_await Super::ShowCompletion(token);
    _input->Activate();
}

} // namespace Core::UI
