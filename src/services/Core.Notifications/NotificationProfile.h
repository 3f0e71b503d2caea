#pragma once

#include "interfaces/Core.Interface.Notifications/Notification.h"
#include "interfaces/Core.Interface.Profile/ProfileRecord.h"

namespace Core::Notifications {

struct NotificationProfileData {
    void Describe(Fields& field);

    std::string ID;
    /// Its launch, in Unix seconds.
    std::int64_t Timestamp = 0;
    bool Shown = false;
};

/// What the phone was given, so that what it has shown today counts against today's limits.
class NotificationProfile final : public ProfileRecord {
    ENGINE_TYPE(NotificationProfile, ProfileRecord)

    void Describe(Fields& field) override;

    const std::vector<NotificationProfileData>& Entries() const { return _notifications; }
    void Add(const Notification& notification);
    /// Counts those whose time has passed as shown, and keeps only the ones shown since `midnight`.
    void Flush(std::int64_t midnight, std::int64_t now);
    /// The id of each that was shown since then.
    std::vector<std::string> ShownSince(std::int64_t midnight) const;

    /// The player has been asked for the permission, and is never asked again.
    bool RegistrationComplete() const { return _registrationComplete; }
    void CompleteRegistration() { Set(_registrationComplete, true); }

private:
    std::vector<NotificationProfileData> _notifications;
    OrderedMap<std::string, int> _counters;
    bool _registrationComplete = false;
};

} // namespace Core::Notifications
