#pragma once

#include "foundation/Core.Common/Common.h"
#include "foundation/Core.Common/Range.h"

namespace Core::Notifications {

/// One local notification to schedule. Times are in seconds, and moments in Unix time.
struct Notification {
    std::string ID;
    /// The lower is considered first.
    int Priority = 0;
    /// When it may be shown.
    RangeLong Schedule;
    /// The moment that was chosen for it, and how far ahead that was.
    std::int64_t Timestamp = 0;
    std::int64_t Interval = 0;
    bool IsRepeatable = false;
    std::int64_t RepeatInterval = 0;
    // Text keys, or plain texts.
    std::string Title;
    std::string Text;
    bool Sound = true;
};

/// A notification as a feature's settings describe it.
struct NotificationData {
    void Describe(Fields& field);

    /// Due `delay` seconds later than its own `Delay` says, and for `range` seconds from then.
    Notification Produce(std::int64_t delay = 0, std::int64_t range = 0) const;

    std::string ID;
    int Priority = 0;
    std::int64_t Delay = 0;
    std::int64_t Range = 0;
    std::string Title;
    std::string Text;
    bool Sound = false;
};

/// Null when the list has none with this id.
const NotificationData* FindNotification(const std::vector<NotificationData>& list, std::string_view id);

} // namespace Core::Notifications
