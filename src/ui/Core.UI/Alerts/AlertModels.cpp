/*
 * Prepares the models that alert windows read when they are shown. Each constructor picks a
 * template address and hands the texts to a shared base, which puts the window on the overlay
 * layer. The two icons are ready-made injections that a caller can pass to the models that take
 * one.
 */
#include "ui/Core.UI/Alerts/AlertModels.h"

namespace Core::UI {

namespace {

// Both icons are built here, so they differ in nothing but the address.
UIModuleInjection Icon(std::string address) {
    return {std::move(address), "Content", "icon", std::numeric_limits<int>::max()};
}

} // namespace

AbstractAlertWindowModel::AbstractAlertWindowModel(std::string address, LocalizationText title,
                                                   LocalizationText description,
                                                   std::shared_ptr<UIModuleInjection> injection)
    : WindowModel(std::move(address), UILayer::Overlay),
      Title(std::move(title)),
      Description(std::move(description)),
      Injection(std::move(injection)) {}

AlertWindowModel::AlertWindowModel(LocalizationText title, LocalizationText description,
                                   std::shared_ptr<UIModuleInjection> injection)
    : AbstractAlertWindowModel("templates/alerts/AlertWindow", std::move(title), std::move(description),
                               std::move(injection)) {
    // The only model here that brings its own button text. For the others the caller sets Confirm
    // and Decline, and has to do so before the window is shown, since the window reads them at
    // that point.
    Confirm = "button.ok";
}

AlertTwoButtonsWindowModel::AlertTwoButtonsWindowModel(LocalizationText title, LocalizationText description,
                                                       std::shared_ptr<UIModuleInjection> injection)
    : AbstractAlertWindowModel("templates/alerts/AlertTwoButtonsWindow", std::move(title), std::move(description),
                               std::move(injection)) {}

// Takes no injection, so the window's injector is handed a null pointer.
ConfirmWindowModel::ConfirmWindowModel(LocalizationText title, LocalizationText description)
    : AbstractAlertWindowModel("templates/alerts/ConfirmWindow", std::move(title), std::move(description)) {}

PromptWindowModel::PromptWindowModel(LocalizationText title, LocalizationText description)
    : AbstractAlertWindowModel("templates/alerts/PromptWindow", std::move(title), std::move(description)) {}

NoConnectionAlertIcon::NoConnectionAlertIcon() : UIModuleInjection(Icon("templates/alerts/NoConnectionIcon")) {}

ErrorAlertIcon::ErrorAlertIcon() : UIModuleInjection(Icon("templates/alerts/ErrorIcon")) {}

} // namespace Core::UI
