#include "services/Core.Notifications/NotificationRequestAction.h"

namespace Core::Notifications {

void NotificationRequestAction::Inject(Injector& in) {
    in(_manager);
    in(_windowManager);
    in(_settings);
    in(_tracker);
}

Task<> NotificationRequestAction::Execute(CancellationToken token) {
    try {
        const auto model = _windowManager->Show<NotificationsRequestWindowModel>(_settings->PopupOnRequest.Guid());
        co_await WithCancellation(model->HideCompletion(), token);
        _tracker->TrackNotificationRequestClose();
        co_await _manager->Register();
    } catch (...) {
        Log::UnlessCancelled();
    }
}

} // namespace Core::Notifications
