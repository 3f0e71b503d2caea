#pragma once

#include "foundation/Core.Common/DateTime.h"

namespace Core {

/// The game's clock. With `timelapse`, as nearly everyone asks, it includes the offset by which admin tools move time.
/// Unix times are counted in UTC; the others are the local wall clock, counted from its own 1970.
struct TimeMachine {
    static constexpr DateTime UNIX_EPOCH{0, DateTime::Kinds::Utc};
    static constexpr std::int64_t SECOND_IN_MS = 1000;
    static constexpr std::int64_t DAY_IN_MS = 86'400'000;
    static constexpr std::int64_t MINUTE_IN_S = 60;
    static constexpr std::int64_t HOUR_IN_S = 3600;
    static constexpr std::int64_t DAY_IN_S = 86'400;
    static constexpr std::int64_t WEEK_IN_DAYS = 7;

    /// In seconds.
    static std::int64_t Timelapse();
    static void SetTimelapse(std::int64_t seconds);

    static DateTime Now(bool timelapse = true);
    static DateTime Today();
    /// Local days since 1970.
    static std::int64_t DayCounter() { return NowMilliseconds() / DAY_IN_MS; }

    static std::int64_t NowUnixSeconds(bool timelapse = true) { return TotalUnixSeconds(Now(timelapse)); }
    static std::int64_t NowUnixMilliseconds(bool timelapse = true) { return TotalUnixMilliseconds(Now(timelapse)); }
    static std::int64_t NowSeconds(bool timelapse = true) { return TotalSeconds(Now(timelapse)); }
    static std::int64_t NowMilliseconds(bool timelapse = true) { return TotalMilliseconds(Now(timelapse)); }

    static std::int64_t TotalUnixSeconds(DateTime date) { return TotalSeconds(date.ToUniversalTime()); }
    static std::int64_t TotalUnixMilliseconds(DateTime date) { return date.ToUniversalTime().Milliseconds; }
    static std::int64_t TotalSeconds(DateTime date) { return date.Milliseconds / SECOND_IN_MS; }
    static std::int64_t TotalMilliseconds(DateTime date) { return date.Milliseconds; }

    static DateTime SecondsToDateTime(std::int64_t seconds) { return UNIX_EPOCH.AddSeconds(seconds); }
    /// The moment at which the local wall clock shows that many of its seconds.
    static std::int64_t LocalToUnixSeconds(std::int64_t seconds) {
        return TotalUnixSeconds(DateTime{seconds * SECOND_IN_MS, DateTime::Kinds::Local});
    }
    /// What the local wall clock shows at that Unix moment.
    static DateTime UnixSecondsToLocal(std::int64_t seconds) { return SecondsToDateTime(seconds).ToLocalTime(); }

    /// Since this run began, on a clock that setting the device's time does not move: for the hold-offs, cooldowns and
    /// timeouts of a run. A time that must outlast the run is a Unix time instead.
    static std::int64_t SteadyMilliseconds();
};

struct TimeSignalEvent {
    static constexpr std::string_view TIMELAPSE = "TimeSignalEvent.TIMELAPSE";
};

} // namespace Core
