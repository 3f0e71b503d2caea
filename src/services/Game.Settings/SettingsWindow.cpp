/*
 * Fills the settings window from the profile, device, consent and tutorial services, and answers
 * its buttons. Initialization sets up whichever parts the template supplies. Showing sends OPEN
 * before the base step and tracks the window after it; hiding sends CLOSE after the base step. The
 * exit button hides the window first and then sends EXIT.
 */
#include "services/Game.Settings/SettingsWindow.h"

#include "engine/platform/Platform.h"
#include "engine/scene/WiredEvent.h"
#include "foundation/Core.Common/Device.h"
#include "foundation/Core.Common/Extensions/EntityExtensions.h"
#include "interfaces/Game.Interface.Settings/SettingsEvent.h"
#include "ui/Core.UI/Notices/TextNotice.h"

namespace Game::Settings {

void SettingsWindow::Describe(Fields& field) {
    field("_contactUrl", _contactUrl);
    field("_userID", _userID);
    field("_version", _version);
    field("_privacyContainer", _privacyContainer);
    field("_buttonsContainer", _buttonsContainer);
    field("_settingsHandles", _settingsHandles);
    Super::Describe(field);
}

void SettingsWindow::Inject(Injector& in) {
    Super::Inject(in);
    in(_dispatcher);
    in(_profileManager);
    in(_noticeController);
    in(_tutorialLocker);
    // Without a consent manager the privacy actions do nothing and the privacy part shows
    // "NotRestricted".
    in.Optional(_consentManager);
    in(_tracker);
}

void SettingsWindow::Expose(Actions& action) {
    Super::Expose(action);
    action("OnPrivacyPolicy", &SettingsWindow::OnPrivacyPolicy);
    action("OnPrivacyManage", &SettingsWindow::OnPrivacyManage);
    action("OnUserID", &SettingsWindow::OnUserID);
    action("OnContactUsClick", &SettingsWindow::OnContactUsClick);
    action("OnExitClick", &SettingsWindow::OnExitClick);
}

// Not a coroutine: all of it runs before the call returns. Each template reference is tested,
// since any may be unset.
Task<> SettingsWindow::OnInitialize() {
    if (_userID) {
        _userID->SetText(_profileManager->UserID());
    }
    if (_version) {
        // Version and code are joined by a dot: "1.2" and 34 give "1.2.34".
        _version->UpdateParameters({fmt::format("{}.{}", Device::Version(), Device::VersionCode())});
    }
    if (_privacyContainer) {
        _privacyContainer->SetState(_consentManager && _consentManager->IsConsentRequired() ? "GDPR" : "NotRestricted");
    }
    if (_buttonsContainer) {
        // The lock is read once here, so a later change of it does not switch the buttons.
        _buttonsContainer->SetState(_tutorialLocker->Locked() ? TutorialState : DefaultState);
    }
    if (_settingsHandles) {
        _settingsHandles->Refresh();
    }
    return {};
}

Task<> SettingsWindow::ShowInitiation(CancellationToken token) {
    _dispatcher->Dispatch(SettingsEvent(SettingsEvent::OPEN));
    // The layer chosen by whoever opened the window is applied before the base step begins.
    SetLayer(Owner(), int(Model().Layer()), true);
    return Super::ShowInitiation(std::move(token));
}

Task<> SettingsWindow::ShowCompletion(CancellationToken token) {
    co_await Super::ShowCompletion(token);
    _tracker->TrackWindow();
}

Task<> SettingsWindow::HideCompletion(CancellationToken token) {
    co_await Super::HideCompletion(token);
    _dispatcher->Dispatch(SettingsEvent(SettingsEvent::CLOSE));
}

void SettingsWindow::OnPrivacyPolicy() {
    if (_consentManager) {
        _consentManager->ShowPrivacy();
    }
}

void SettingsWindow::OnPrivacyManage() {
    if (_consentManager) {
        _consentManager->ShowConsent();
    }
}

void SettingsWindow::OnUserID() {
    Platform::Current().WriteClipboard(_profileManager->UserID());
    const auto notice = std::make_shared<UI::TextNoticeModel>("settings.id.copied");
    // The notice is placed near the label if there is one; the id is copied in both cases.
    if (_userID) {
        notice->Near = &_userID->Owner();
    }
    _noticeController->Show(notice);
}

void SettingsWindow::OnContactUsClick() {
    Platform::Current().OpenUrl(_contactUrl);
}

Task<> SettingsWindow::OnExitClick() {
    // A second click while the window is hiding is ignored, so it does not send another EXIT.
    if (!IsHiding()) {
        co_await Hide();
        _dispatcher->Dispatch(SettingsEvent(SettingsEvent::EXIT));
    }
}

} // namespace Game::Settings
