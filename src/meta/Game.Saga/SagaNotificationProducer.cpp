/*
 * Turns the notification entries of the saga's settings into notifications, reading them through
 * the proxy that SagaManager fills.
 */
#include "meta/Game.Saga/SagaNotificationProducer.h"

namespace Game::Saga {

using namespace Notifications;

std::vector<Notification> SagaNotificationProducer::ProduceNotification() const {
    std::vector<Notification> notifications;
    // Until the map has been loaded once there are no settings, and the list stays empty.
    if (_proxy->SagaSettings) {
        for (const NotificationData& data : _proxy->SagaSettings->Notifications) {
            notifications.push_back(data.Produce());
        }
    }
    return notifications;
}

std::vector<Notification> SagaNotificationProducer::ProduceNotification(std::string_view debugKey) const {
    return ProduceForTest(_proxy->SagaSettings ? _proxy->SagaSettings->GetNotification(debugKey) : nullptr);
}

} // namespace Game::Saga
