#pragma once

#include "foundation/Core.Common/Common.h"
#include "foundation/Core.Common/Range.h"

namespace Core::Notifications {

/// A notification's template, in a feature's settings.
struct NotificationData {
    void Describe(Fields& field) {
        field("_id", ID);
        field("_priority", Priority);
        field("_delay", Delay);
        field("_range", Range);
        field("_title", Title);
        field("_text", Text);
        field("_sound", Sound);
    }

    std::string ID;
    int Priority = 0;
    /// Seconds from now to the wanted time.
    std::int64_t Delay = 0;
    /// Seconds by which it may be late.
    std::int64_t Range = 0;
    // Text keys.
    std::string Title;
    std::string Text;
    bool Sound = false;
};

/// A reminder that the phone shows while the game is closed.
struct Notification {
    std::string ID;
    /// Lower values are considered first.
    int Priority = 0;
    /// The Unix seconds within which it may be shown.
    RangeLong Schedule;
    /// The manager's choice: the launch in Unix seconds, and the seconds until then.
    std::int64_t Timestamp = 0;
    std::int64_t Interval = 0;
    bool IsRepeatable = false;
    /// In seconds.
    std::int64_t RepeatInterval = 0;
    // Text keys, or plain texts.
    std::string Title;
    std::string Text;
    bool Sound = true;
};

/// A feature that has something to remind the player of. Binding it in the project container is enough.
class INotificationProducer {
public:
    virtual ~INotificationProducer() = default;

    /// The ids that it can produce, for the cheat panel.
    virtual std::vector<std::string> NotificationKeys() const = 0;
    /// What it would show if the game were closed now.
    virtual std::vector<Notification> ProduceNotification() = 0;
    /// Test notifications for one id.
    virtual std::vector<Notification> ProduceNotification(std::string_view debugKey) = 0;
};

} // namespace Core::Notifications
