#pragma once

#include "liveops/Core.Calendar/CalendarConfig.h"

namespace Core::Calendar {

BOOST_DEFINE_ENUM_CLASS(DayOfWeek, Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday)

/// A run began when the clock last showed this weekday and time.
class DayOfWeekEventStart final : public Object, public ICalendarEventStart {
    ENGINE_TYPE(DayOfWeekEventStart, Object)

    explicit DayOfWeekEventStart(DayOfWeek day = DayOfWeek::Sunday, int hour = 0, int minute = 0)
        : _dayOfWeek(day), _hour(hour), _minute(minute) {}

    void Describe(Fields& field) override;
    Outcome Check(const CalendarRecord* passed, const CalendarItem& item) const override;

private:
    DayOfWeek _dayOfWeek;
    int _hour;
    int _minute;
};

/// The first run begins at once, the second at this hour, and the others follow at the item's interval.
class InstantStart final : public Object, public ICalendarEventStart {
    ENGINE_TYPE(InstantStart, Object)

    explicit InstantStart(int hour = 0) : _hour(hour) {}

    void Describe(Fields& field) override { field("_hour", _hour); }
    Outcome Check(const CalendarRecord* passed, const CalendarItem& item) const override;

private:
    bool IsAligned(std::int64_t start) const;
    std::int64_t AlignedAfter(std::int64_t finish) const;

    int _hour;
};

} // namespace Core::Calendar
