/*
 * Carries out the queued request: it waits for flying items to land, shows the game's own window,
 * and once that is closed lets the manager ask for the permission.
 */
#include "services/Core.Notifications/NotificationRequestAction.h"

namespace Core::Notifications {

void NotificationRequestAction::Inject(Injector& in) {
    in(_manager);
    in(_windowManager);
    in(_settings);
    in(_tracker);
    in.Optional(_flights);
}

Task<> NotificationRequestAction::Execute(CancellationToken token) {
    try {
        // What was just won lands before the window dims its counter.
        if (_flights) {
            co_await _flights->Landed(token);
        }
        const auto model = _windowManager->Show<NotificationsRequestWindowModel>(_settings->PopupOnRequest.Guid());
        // A cancellation here throws past Register, so the profile is not marked as asked and a
        // trigger can bring the request up again.
        co_await WithCancellation(model->HideCompletion(), token);
        _tracker->TrackNotificationRequestClose();
        co_await _manager->Register();
    } catch (...) {
        Log::UnlessCancelled();
    }
}

} // namespace Core::Notifications
