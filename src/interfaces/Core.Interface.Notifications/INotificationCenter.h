#pragma once

#include "foundation/Core.Common/Common.h"

namespace Core::Notifications {

BOOST_DEFINE_ENUM_CLASS(Permission, NotRequested, Allowed, Denied, DeniedForGood, Pending, Blocked)

struct NotificationChannel {
    std::string ID;
    std::string Name;
    std::string Description;
    /// Only an important channel makes a sound.
    bool Important = false;
};

/// One notification, as the phone takes it.
struct PhoneNotification {
    std::string Channel;
    std::string Title;
    std::string Text;
    std::string SmallIcon;
    std::string LargeIcon;
    /// On the local wall clock, in seconds.
    std::int64_t FireTime = 0;
    /// In seconds; 0 for once.
    std::int64_t RepeatInterval = 0;
    /// Comes back when it is tapped, or arrives while the game runs.
    std::string IntentData;
    bool BigText = true;
    bool AutoCancel = true;
    bool ShowTimestamp = true;
    bool ShowInForeground = false;
};

/// The phone's service for local notifications.
class INotificationCenter {
public:
    virtual ~INotificationCenter() = default;

    virtual void RegisterChannel(NotificationChannel channel) = 0;
    virtual void Send(PhoneNotification notification) = 0;
    /// Those that are scheduled, and those that are showing.
    virtual void CancelAll() = 0;

    virtual Permission PostingPermission() const = 0;
    /// Shows the system's dialog, and gives the permission that then holds.
    virtual Task<Permission> RequestPermission(std::string name) = 0;

    /// The data of the notification that opened the game.
    virtual std::optional<std::string> OpeningIntent() const = 0;
    /// With the data of one whose time comes while the game runs.
    Signal<const std::string&> Received;
};

} // namespace Core::Notifications
