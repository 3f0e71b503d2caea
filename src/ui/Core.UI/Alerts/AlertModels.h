#pragma once

#include "interfaces/Core.Interface.Localization/LocalizationText.h"
#include "ui/Core.UI/Modules/UIModuleInjection.h"
#include "ui/Core.UI/StateViews/ButtonMode.h"
#include "ui/Core.UI/Windows/WindowModel.h"

namespace Core::UI {

using Localization::LocalizationText;

BOOST_DEFINE_ENUM_CLASS(AlertResult, Success, Failure)
BOOST_DEFINE_ENUM_CLASS(ButtonView, Close, Home)

/// A message on the overlay layer. A text that is not valid hides its label or button.
class AbstractAlertWindowModel : public WindowModel {
public:
    const LocalizationText Title;
    const LocalizationText Description;
    const std::shared_ptr<UIModuleInjection> Injection;
    LocalizationText Confirm;
    LocalizationText Decline;
    UI::ButtonView ButtonView = UI::ButtonView::Close;
    ButtonMode ConfirmState = ButtonMode::Positive;
    ButtonMode DeclineState = ButtonMode::Negative;
    bool WithCustomSound = false;
    AlertResult ConfirmResult = AlertResult::Success;
    AlertResult DeclineResult = AlertResult::Failure;

    /// `Failure` unless one of the two buttons has closed it.
    AlertResult Result() const { return _result; }

protected:
    AbstractAlertWindowModel(std::string address, LocalizationText title, LocalizationText description,
                             std::shared_ptr<UIModuleInjection> injection = {});

private:
    friend class AbstractAlertWindow;

    AlertResult _result = AlertResult::Failure;
};

/// With one button, "OK".
class AlertWindowModel final : public AbstractAlertWindowModel {
public:
    AlertWindowModel(LocalizationText title, LocalizationText description,
                     std::shared_ptr<UIModuleInjection> injection = {});
};

class AlertTwoButtonsWindowModel final : public AbstractAlertWindowModel {
public:
    AlertTwoButtonsWindowModel(LocalizationText title, LocalizationText description,
                               std::shared_ptr<UIModuleInjection> injection = {});
};

/// Its confirm button works only while `Code` is typed, which the caller's text has to tell the player.
class ConfirmWindowModel final : public AbstractAlertWindowModel {
public:
    static constexpr std::string_view Code = "OK";

    ConfirmWindowModel(LocalizationText title, LocalizationText description);
};

class PromptWindowModel final : public AbstractAlertWindowModel {
public:
    PromptWindowModel(LocalizationText title, LocalizationText description);
};

class NoConnectionAlertIcon final : public UIModuleInjection {
public:
    NoConnectionAlertIcon();
};

class ErrorAlertIcon final : public UIModuleInjection {
public:
    ErrorAlertIcon();
};

} // namespace Core::UI
