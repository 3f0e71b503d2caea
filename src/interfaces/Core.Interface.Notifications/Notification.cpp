/*
 * Turns a notification's settings into a concrete one with a window of Unix times, and looks
 * settings up by id.
 */
#include "interfaces/Core.Interface.Notifications/Notification.h"

#include "foundation/Core.Common/TimeMachine.h"

namespace Core::Notifications {

void NotificationData::Describe(Fields& field) {
    field("_id", ID);
    field("_priority", Priority);
    field("_delay", Delay);
    field("_range", Range);
    field("_title", Title);
    field("_text", Text);
    field("_sound", Sound);
}

// Both delays add up from the present: at 1000, with `delay` 60, `Delay` 300 and `range` 120, the
// schedule is 1360 to 1480.
Notification NotificationData::Produce(std::int64_t delay, std::int64_t range) const {
    const std::int64_t due = TimeMachine::NowUnixSeconds() + delay + Delay;
    return {
        .ID = ID, .Priority = Priority, .Schedule = {due, due + range}, .Title = Title, .Text = Text, .Sound = Sound};
}

// The first match wins. The pointer goes into `list`, so it holds only until the vector changes or
// dies.
const NotificationData* FindNotification(const std::vector<NotificationData>& list, std::string_view id) {
    const auto found = std::ranges::find(list, id, &NotificationData::ID);
    return found == list.end() ? nullptr : &*found;
}

} // namespace Core::Notifications
