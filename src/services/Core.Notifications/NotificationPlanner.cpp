/*
 * Decides which of the wanted notifications are sent, and when. Plan takes them one at a time by
 * priority, gives each some lead time, looks for a launch in the allowed hours and tests it
 * against those already accepted. An accepted one is never given up for a later one, so the order
 * of the first sort decides who gets a scarce place. All reckoning by day goes through DayOf and
 * StartOf, which put the local offset in and take it out again.
 */
#include "services/Core.Notifications/NotificationPlanner.h"

#include "foundation/Core.Common/TimeMachine.h"

namespace Core::Notifications {

// Both numbers come from one reading of the clock, so no second can slip between them and spoil
// the offset. Two hours ahead of UTC gives 7200.
NotificationPlanner NotificationPlanner::ForNow() {
    const DateTime now = TimeMachine::Now();
    const std::int64_t unixSeconds = TimeMachine::TotalUnixSeconds(now);
    return {unixSeconds, TimeMachine::TotalSeconds(now) - unixSeconds};
}

std::int64_t NotificationPlanner::DayOf(std::int64_t moment) const {
    // Rounds down even below zero. With an offset of -18000, moment 3600 becomes -14400 and falls
    // on day -1, where plain division would give day 0.
    return FloorDivide(moment + _offset, TimeMachine::DAY_IN_S);
}

std::int64_t NotificationPlanner::StartOf(std::int64_t day) const {
    // With an offset of 7200, day 0 starts at -7200, which is two hours before midnight in UTC.
    return day * TimeMachine::DAY_IN_S - _offset;
}

std::vector<Notification> NotificationPlanner::Plan(std::vector<Notification> wanted,
                                                    const std::vector<std::string>& shownToday) const {
    // The lowest Priority value chooses first, and equal ones keep the order in which they came.
    std::ranges::stable_sort(wanted, {}, &Notification::Priority);
    std::vector<Notification> accepted;
    for (Notification& notification : wanted) {
        GiveLeadTime(notification);
        std::string objection = "no intersection ranges";
        if (const auto launch = FindLaunch(notification.Schedule)) {
            notification.Timestamp = *launch;
            notification.Interval = *launch - _now;
            // Sound is decided by the launch alone; what the producer had set is overwritten.
            notification.Sound = !IsQuiet(*launch);
            objection = Objection(notification, accepted, shownToday);
        }
        if (objection.empty()) {
            accepted.push_back(notification);
        } else {
            Log::Info("[Notification] skip for ID={}: {}", notification.ID, objection);
        }
    }
    std::ranges::stable_sort(accepted, {}, &Notification::Timestamp);
    return accepted;
}

void NotificationPlanner::GiveLeadTime(Notification& notification) const {
    const std::int64_t from = notification.Schedule.From;
    if (from < _now + SAFE_SCHEDULE_INTERVAL) {
        // The lead is added to the later of the two moments. With now at 1000, a start of 900
        // becomes 1120 and a start of 1060 becomes 1180, while 1120 stays. The end of the range is
        // not moved.
        notification.Schedule.From = std::max(from, _now) + SAFE_SCHEDULE_INTERVAL;
        const auto text = [](std::int64_t moment) {
            return TimeMachine::SecondsToDateTime(moment).ToString("yyyy-MM-dd HH:mm:ss");
        };
        Log::Info("[Notification] Shift {} schedule.from from {} to {}", notification.ID, text(from),
                  text(notification.Schedule.From));
    }
}

// A start after closing time can only fit on the next day, so two days are tried. A range from
// 23:00 to 10:00 misses today's hours and launches at 08:00 tomorrow; one that starts at 10:00
// launches right then. A range that meets neither day's hours gives nothing, and Plan skips it.
std::optional<std::int64_t> NotificationPlanner::FindLaunch(const RangeLong& schedule) const {
    for (const std::int64_t day : {DayOf(schedule.From), DayOf(schedule.From) + 1}) {
        if (const RangeLong window = ALLOWED_RANGE_LOCAL + StartOf(day); window.IsIntersects(schedule)) {
            return std::max(window.From, schedule.From);
        }
    }
    return std::nullopt;
}

std::string NotificationPlanner::Objection(const Notification& notification, const std::vector<Notification>& accepted,
                                           const std::vector<std::string>& shownToday) const {
    // Ranges that start before 08:00 are all moved to that same second, so of several such
    // notifications on one day only the first is accepted.
    if (std::ranges::count(accepted, notification.Timestamp, &Notification::Timestamp) > 0) {
        return "another notification is scheduled for this time";
    }

    const std::int64_t daysAhead = DayOf(notification.Timestamp) - DayOf(_now);
    // What was shown counts for today alone; other days start from nothing. With two shown today
    // and three more accepted for today, a sixth is refused.
    std::vector<std::string> sameDay = daysAhead == 0 ? shownToday : std::vector<std::string>();
    for (const Notification& other : accepted) {
        if (DayOf(other.Timestamp) == DayOf(notification.Timestamp)) {
            sameDay.push_back(other.ID);
        }
    }
    if (std::ssize(sameDay) >= MAX_COUNT_PER_DAY) {
        return fmt::format("exceeded limit MAX_COUNT_PER_DAY={}, day = {}", MAX_COUNT_PER_DAY, daysAhead);
    }
    // Here only equal ids count, so a fourth of one kind is refused even while the day has room
    // for others.
    if (std::ranges::count(sameDay, notification.ID) >= MAX_COUNT_BY_TYPE_PER_DAY) {
        return fmt::format("exceeded limit MAX_COUNT_BY_TYPE_PER_DAY={}, day = {}", MAX_COUNT_BY_TYPE_PER_DAY,
                           daysAhead);
    }
    return {};
}

bool NotificationPlanner::IsQuiet(std::int64_t launch) const {
    // Seconds since local midnight, as the quiet ranges are written: 08:30 is 30600 and silent,
    // 12:00 is 43200 and has sound.
    const std::int64_t timeOfDay = launch - StartOf(DayOf(launch));
    return std::ranges::any_of(QUIET_RANGES_LOCAL, [&](const RangeLong& range) { return range.Contains(timeOfDay); });
}

} // namespace Core::Notifications
