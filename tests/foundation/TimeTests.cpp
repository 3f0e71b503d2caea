/*
 * Checks how the UTC offset and the timelapse shift the current day, and how durations in seconds
 * turn into text, with the test clock set to a fixed moment.
 */
#include "foundation/Core.Common/Period.h"
#include "foundation/Core.Common/TimeMachine.h"
#include "foundation/Core.Common/TimeText.h"
#include "tests/kit/EngineTest.h"

namespace Core {
namespace {

using TimeTest = Kit::EngineTest;

TEST_F(TimeTest, TheZoneAndTheTimelapseMoveTheDay) {
    constexpr std::string_view pattern = "yyyy-MM-dd HH:mm:ss";
    GetClock().SetUnixMilliseconds(DateTime::TryParse("2024-02-28 20:30:00", pattern)->Milliseconds);
    // 20:30 UTC plus three hours is 23:30 local time, so Today has lasted 23 h 30 min. The extra
    // hour of timelapse below crosses midnight into 29 February, and Today drops to 1800 seconds.
    GetClock().SetUtcOffsetSeconds(3 * 3600);
    EXPECT_EQ(TimeMachine::NowSeconds() - TimeMachine::NowUnixSeconds(), 3 * 3600);
    EXPECT_EQ(PeriodExtensions::Value(Period::Today), 23 * 3600 + 1800);

    TimeMachine::SetTimelapse(3600);
    EXPECT_EQ(TimeMachine::Today().ToString(pattern), "2024-02-29 00:00:00");
    EXPECT_EQ(PeriodExtensions::Value(Period::Today), 1800);
    // Passing false leaves the timelapse out of the result.
    EXPECT_EQ(TimeMachine::NowUnixMilliseconds() - TimeMachine::NowUnixMilliseconds(false), 3'600'000);
    // 2023 is no leap year, so the date is refused, not carried over to 1 March.
    EXPECT_FALSE(DateTime::TryParse("2023-02-29 00:00:00", pattern));

    // Adding this to the present time would overflow 64 bits; Total must still exceed whatever
    // time results.
    TimeMachine::SetTimelapse(INT64_MAX);
    EXPECT_GT(PeriodExtensions::Value(Period::Total), TimeMachine::NowUnixSeconds());
}

TEST_F(TimeTest, DurationsReadAsThePlayerExpects) {
    using enum TimeFormat;
    // 93784 is one day, 2 h, 3 min and 4 s. In timer_mm_ss minutes run past 59, so 3725 gives
    // 62:05. The short form drops zero and smaller units: 3601 is "1 h", and 9015 loses its 15
    // seconds. Negative durations read as zero.
    const std::pair<std::string, const char*> cases[] = {
        {TimeText::Format(93784, dd_hh_mm_ss, ":"), "01:02:03:04"},
        {TimeText::Format(93784, interval, ":"), "1d 02:03:04"},
        {TimeText::Format(3725, timer_mm_ss, ":"), "62:05"},
        {TimeText::Format(-5, d_h_m_s_short, " "), "0 s"},
        {TimeText::Format(3601, d_h_m_s_short, " "), "1 h"},
        {TimeText::Format(9015, d_h_m_s_short, " "), "2 h 30 m"},
        {TimeText::Format(86400, u, ""), "1970-01-02 00:00:00Z"},
        {TimeText::WidgetFormat(86400), "1 d 0 h"},
        {TimeText::WidgetFormat(5000), "01:23:20"},
        {TimeText::WidgetFormat(3600), "01:00"},
        {TimeText::WidgetFormat(54), "00:54"},
        {TimeText::SingleFormat(5400), "1 h"},
        {PeriodExtensions::Verbose(90), "1.50 min"},
        {PeriodExtensions::Verbose(Period::D2), "2 days"},
    };
    for (const auto& [actual, expected] : cases) {
        EXPECT_EQ(actual, expected);
    }
}

} // namespace
} // namespace Core
