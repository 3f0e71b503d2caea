#pragma once

#include "interfaces/Core.Interface.Notifications/Notification.h"

namespace Core::Notifications {

/// A feature's source of local notifications. Binding it in the project container is enough.
class INotificationProducer {
public:
    virtual ~INotificationProducer() = default;

    /// The ids that it can produce.
    virtual std::vector<std::string> NotificationKeys() const = 0;
    /// What it would have scheduled now.
    virtual std::vector<Notification> ProduceNotification() const = 0;
    /// For a tester who wants to see one soon.
    virtual std::vector<Notification> ProduceNotification(std::string_view debugKey) const = 0;

protected:
    /// The tester's notification: none unless `data` is there, and is one of this producer's.
    std::vector<Notification> ProduceForTest(const NotificationData* data) const {
        constexpr std::int64_t delay = 10;
        if (!data || std::ranges::count(NotificationKeys(), data->ID) == 0) {
            return {};
        }
        return {data->Produce(delay, data->Range)};
    }
};

} // namespace Core::Notifications
