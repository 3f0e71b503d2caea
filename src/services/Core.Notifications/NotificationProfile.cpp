/*
 * Keeps the record of what was handed to the phone. Add enters a notification as not shown, Flush
 * turns it into a shown one once its time has passed, and ShownSince reads those back for the
 * planner. Add and Flush mark the record dirty, so that the change gets saved.
 */
#include "services/Core.Notifications/NotificationProfile.h"

namespace Core::Notifications {

void NotificationProfileData::Describe(Fields& field) {
    field("ID", ID);
    field("Timestamp", Timestamp);
    field("Shown", Shown);
}

void NotificationProfile::Describe(Fields& field) {
    field("Notifications", _notifications);
    field("Counters", _counters);
    field("RegistrationComplete", _registrationComplete);
}

void NotificationProfile::Add(const Notification& notification) {
    _notifications.push_back({notification.ID, notification.Timestamp});
    SetDirty();
}

// Counting comes before erasing, so one that fired yesterday is still counted. With midnight at
// 1000 and now at 5000, an entry at 900 is counted and dropped, one at 4000 is counted and kept,
// and one at 6000 is dropped uncounted.
void NotificationProfile::Flush(std::int64_t midnight, std::int64_t now) {
    for (NotificationProfileData& entry : _notifications) {
        // The test of Shown lets each entry count once, however often this runs.
        if (entry.Timestamp <= now && !entry.Shown && !entry.ID.empty()) {
            _counters[entry.ID] = WrappingAdd(_counters[entry.ID], 1);
            entry.Shown = true;
        }
    }
    std::erase_if(_notifications, [&](const auto& entry) { return entry.Timestamp < midnight || !entry.Shown; });
    SetDirty();
}

std::vector<std::string> NotificationProfile::ShownSince(std::int64_t midnight) const {
    std::vector<std::string> ids;
    for (const NotificationProfileData& entry : _notifications) {
        if (entry.Shown && entry.Timestamp >= midnight) {
            ids.push_back(entry.ID);
        }
    }
    return ids;
}

} // namespace Core::Notifications
