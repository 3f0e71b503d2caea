/*
 * Lets the player settle a conflict between two profiles, and asks once more before acting on it.
 * A click on a profile goes to Confirm, which shows a confirmation window; on success Submit hands
 * the choice to the sync manager, the model's callback runs and the window hides. A server profile
 * that this version may not take leads to the update window instead, which opens the store.
 */
#include "liveops/Core.Profile.Sync/SynchroWindow.h"

#include "engine/platform/Platform.h"
#include "engine/scene/WiredEvent.h"
#include "ui/Core.UI/Alerts/AlertModels.h"

namespace Core::Sync {

void SynchroWindow::Describe(Fields& field) {
    field("_deviceView", _deviceView);
    field("_serverView", _serverView);
    Super::Describe(field);
}

void SynchroWindow::Inject(Injector& in) {
    Super::Inject(in);
    in(_syncManager);
    in(_windowManager);
    in(_tracker);
}

void SynchroWindow::Expose(Actions& action) {
    Super::Expose(action);
    action("OnClickDevice", &SynchroWindow::OnClickDevice);
    action("OnClickServer", &SynchroWindow::OnClickServer);
}

Task<> SynchroWindow::OnInitialize() {
    const Synchro& synchro = Model().Synchro;
    _tracker->Track("synchro_window", synchro, SynchroResult::Unknown);
    _deviceView->Setup(*synchro.DeviceProfile, std::nullopt);
    _serverView->Setup(*synchro.ServerProfile, synchro.Timestamp);
    return {};
}

void SynchroWindow::OnClickServer() {
    // With the device's profile at version 7 and the server's at 8, the update window opens and
    // this one stays, so the device's profile can still be chosen. A negative save ID on the
    // server's side ends the same way.
    if (Model().Synchro.IsSynchroAllowed()) {
        Confirm(SynchroResult::Server).Forget();
    } else {
        _windowManager->ShowInstant(std::make_shared<SynchroUpdateWindowModel>(Model().Synchro));
    }
}

Task<> SynchroWindow::Confirm(SynchroResult result) {
    // The exchange gives the flag's old value, so a second click while the confirmation is open
    // ends here. It leaves before `done` exists and so cannot clear the flag for the first.
    if (std::exchange(_confirming, true)) {
        co_return;
    }
    const Finally done([&] { _confirming = false; });
    const auto model = SharedModel();

    _tracker->Track("synchro_choice", model->Synchro, result);
    const auto confirmation = std::make_shared<UI::ConfirmWindowModel>("synchronization.confirmation.title",
                                                                       "synchronization.confirmation.text");
    confirmation->Confirm = "button.confirm";
    confirmation->Decline = "button.cancel";
    co_await _windowManager->Show(confirmation)->HideCompletion();
    // Declining submits nothing and keeps the window open; `done` then lets the player click
    // again.
    if (confirmation->Result() != UI::AlertResult::Success) {
        co_return;
    }

    // The choice is handed over before the window hides, because the queue step waits for the
    // hiding and lets the queue go on after it.
    Submit(model->Synchro, result);
    if (model->Callback) {
        model->Callback(result);
    }
    co_await Hide();
}

void SynchroWindow::Submit(const Synchro& synchro, SynchroResult result) {
    _tracker->Track("synchro_submit", synchro, result);
    const Profile& device = *synchro.DeviceProfile;
    const Profile& server = *synchro.ServerProfile;
    // Confirm passes on only Device or Server, so the other branch means Server.
    if (result == SynchroResult::Device) {
        Log::Info("[Corvane] Synchro Device, saveID: {} -> {}", device.SaveID(), server.SaveID());
        _syncManager->SynchronizeDevice();
    } else {
        Log::Info("[Corvane] Synchro Server - userID: {} -> {}, saveID: {} -> {}", device.UserID(), server.UserID(),
                  device.SaveID(), server.SaveID());
        _syncManager->SynchronizeServer();
    }
}

void SynchroUpdateWindow::Inject(Injector& in) {
    Super::Inject(in);
    in(_tracker);
    in(_config);
}

void SynchroUpdateWindow::Expose(Actions& action) {
    Super::Expose(action);
    action("OnClickGoToStore", &SynchroUpdateWindow::OnClickGoToStore);
}

Task<> SynchroUpdateWindow::OnInitialize() {
    // Tracked as Server, since it is the click on the server's profile that asks for the update.
    _tracker->Track("synchro_update_request", Model().Synchro, SynchroResult::Server);
    return {};
}

void SynchroUpdateWindow::OnClickGoToStore() {
    _tracker->Track("synchro_update_clicked", Model().Synchro, SynchroResult::Server);
    Platform::Current().OpenUrl(_config->GetStoreURL());
}

} // namespace Core::Sync
