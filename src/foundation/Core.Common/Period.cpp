/*
 * Turns a `Period` into a number of seconds, and seconds into text. Positive periods are their own
 * length, while the negative ones are worked out from the clock at each call. The session's also
 * needs its start, which is 0 until `SetSessionTimestamp` stores one.
 */
#include "foundation/Core.Common/Period.h"

#include "engine/platform/Clock.h"
#include "foundation/Core.Common/Common.h"
#include "foundation/Core.Common/TimeMachine.h"

namespace Core {
namespace {

struct SessionStart {
    std::int64_t timestamp = 0;
};

} // namespace

std::int64_t PeriodExtensions::SessionTimestamp() {
    return PerRun<SessionStart>().timestamp;
}

void PeriodExtensions::SetSessionTimestamp(std::int64_t timestamp) {
    PerRun<SessionStart>().timestamp = timestamp;
}

std::int64_t PeriodExtensions::Value(Period period) {
    constexpr std::int64_t century = 36'500 * TimeMachine::DAY_IN_S;
    const std::int64_t now = TimeMachine::NowUnixSeconds();
    switch (period) {
    case Period::Session: return now - SessionTimestamp();
    case Period::Runtime: return Truncate<std::int64_t>(RealTimeSinceStart());
    case Period::Today: return now - TimeMachine::TotalUnixSeconds(TimeMachine::Today());
    // Longer than the age of any time stamp from 1970 on, with a hundred years to spare for
    // earlier ones.
    case Period::Total: return now + century;
    default: return static_cast<std::int64_t>(period);
    }
}

std::int64_t PeriodExtensions::TotalDays(Period period) {
    // The division drops part days, so 36 hours gives 1, and the floor of 1 covers windows shorter
    // than a day.
    return std::max<std::int64_t>(Value(period) / TimeMachine::DAY_IN_S, 1);
}

std::string PeriodExtensions::Verbose(double seconds) {
    double amount = seconds;
    std::string_view unit = " sec";
    for (const auto& [factor, larger] : {std::pair{60, " min"}, {60, " hours"}, {24, " days"}}) {
        // 5400 becomes 90 min, then 1.5 hours, and stops there as 1.5 is below 24. Written this
        // way round, the test also stops at NaN.
        if (!(amount >= factor)) {
            break;
        }
        amount /= factor;
        unit = larger;
    }
    const std::string text = FormatArgument(amount).ToString("F2");
    return text.substr(0, text.ends_with(".00") ? text.size() - 3 : text.size()).append(unit);
}

} // namespace Core
