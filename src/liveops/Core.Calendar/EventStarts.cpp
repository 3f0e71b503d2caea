/*
 * Works out when a run begins, by two rules: one finds the latest occurrence of a weekday and
 * time, the other follows on from the last passed run. Hours are set on the local wall clock and
 * then converted to Unix seconds. Neither rule stores anything.
 */
#include "liveops/Core.Calendar/EventStarts.h"

#include "foundation/Core.Common/TimeMachine.h"

namespace Core::Calendar {
namespace {

/// That time of day on the date of `moment`, in the local wall clock's seconds.
std::int64_t OnDateOf(DateTime moment, int hour, int minute = 0) {
    return TimeMachine::TotalSeconds(moment.Date()) + hour * TimeMachine::HOUR_IN_S + minute * TimeMachine::MINUTE_IN_S;
}

} // namespace

void DayOfWeekEventStart::Describe(Fields& field) {
    field("_dayOfWeek", _dayOfWeek);
    field("_hour", _hour);
    field("_minute", _minute);
}

ICalendarEventStart::Outcome DayOfWeekEventStart::Check(const CalendarRecord*, const CalendarItem&) const {
    const DateTime now = TimeMachine::Now();
    const std::int64_t candidate = OnDateOf(now, _hour, _minute);
    std::int64_t days = int(_dayOfWeek) - now.Split().DayOfWeek;
    // For a Wednesday 10:00 rule, Monday gives 2 and so -5, last Wednesday; Wednesday at 09:00
    // gives 0 and so -7; Friday keeps -2.
    if (days > 0 || (days == 0 && TimeMachine::TotalSeconds(now) < candidate)) {
        days -= TimeMachine::WEEK_IN_DAYS;
    }
    return {CampaignStatus::Active, TimeMachine::LocalToUnixSeconds(candidate + days * TimeMachine::DAY_IN_S)};
}

ICalendarEventStart::Outcome InstantStart::Check(const CalendarRecord* passed, const CalendarItem& item) const {
    using enum CampaignStatus;
    const std::int64_t now = TimeMachine::NowUnixSeconds();
    if (!passed) {
        return {Active, now};
    }
    if (!item.Repeatable) {
        return {Passed};
    }
    std::int64_t start = passed->StartTime();
    std::int64_t finish = passed->FinishTime();
    if (finish > now) {
        return {Rejected};
    }
    if (!IsAligned(start)) {
        start = AlignedAfter(finish);
        finish = start + item.Duration;
        // If this aligned run is over as well, it stands in for the last run in the steps below.
        if (now <= finish || now < start) {
            return {now < start ? Cooldown : Active, start};
        }
    }
    const std::int64_t period = item.RepeatInterval + item.Duration;
    if (start >= now || period <= 0) {
        return {Rejected};
    }
    // With a finish at 1,000, an interval of 100 and a duration of 50, at 1,300 one run was missed
    // and the next start is 1,250, still Active. At 1,301 two were missed, and 1,400 is on
    // Cooldown. The -1 keeps a run in its final second from counting as missed.
    const std::int64_t missedRuns = std::max<std::int64_t>(now - finish - 1, 0) / period;
    const std::int64_t next = finish + missedRuns * period + item.RepeatInterval;
    return {now < next ? Cooldown : Active, next};
}

bool InstantStart::IsAligned(std::int64_t start) const {
    const DateTime::Parts parts = TimeMachine::UnixSecondsToLocal(start).Split();
    return parts.Hour == _hour && parts.Minute == 0;
}

std::int64_t InstantStart::AlignedAfter(std::int64_t finish) const {
    const DateTime date = TimeMachine::UnixSecondsToLocal(finish);
    // For hour 10, a finish at 09:30 gives 10:00 that day, and one at 10:00 or later gives the
    // next day.
    return TimeMachine::LocalToUnixSeconds(OnDateOf(date, _hour) +
                                           (date.Split().Hour >= _hour ? TimeMachine::DAY_IN_S : 0));
}

} // namespace Core::Calendar
