/*
 * Checks when timed campaigns start, how long they run and what is kept of them. The rule tests
 * call Check on a start rule directly, with an item and the record of its last run or none. The
 * CalendarTest cases boot the game with items placed in CalendarConfig, then read the outcome from
 * the Tovarin manifest and from CalendarProfile. Throughout, the local clock decides when a run
 * begins, while the run itself is kept as instants. SetNow shifts the game's time on top of the
 * clock, whereas GetClock() changes the clock and its zone.
 */
#include "app/Core.Requirements/LogicRequirements.h"
#include "engine/json/JsonValue.h"
#include "engine/platform/FileSystem.h"
#include "foundation/Core.Common/Persistence.h"
#include "interfaces/Core.Interface.Profile/Profile.h"
#include "liveops/Core.Calendar/CalendarManager.h"
#include "liveops/Core.Calendar/EventStarts.h"
#include "tests/kit/game/ServicesTest.h"

#include <boost/json.hpp>

namespace Core::Calendar {
namespace {

using enum CampaignStatus;
using Outcome = ICalendarEventStart::Outcome;

constexpr std::int64_t Hour = 3600, Day = 24 * Hour;
/// Midnight at the start of 16 June 2025. Every test begins at noon.
constexpr std::int64_t Monday = 1'750'032'000;

// The shift is measured from the clock's reading at this call, so a test sets its zone first and
// calls this after.
void SetNow(std::int64_t now) {
    TimeMachine::SetTimelapse(now - TimeMachine::NowSeconds(false));
}

using CalendarRuleTest = Kit::EngineTest;

TEST_F(CalendarRuleTest, AWeeklyRunBeganAtTheLastSuchLocalTime) {
    const std::int64_t ten = Monday + 10 * Hour;
    for (const int zone : {0, -5, 9}) {
        GetClock().SetUtcOffsetSeconds(int(zone * Hour));
        // One second before ten on Monday the last start is a week old, at ten sharp it is this
        // one, and on Sunday at ten it is still this one. In zone 9 that ten o'clock is the
        // instant 01:00 UTC, hence the subtraction below.
        for (const auto [now, start] : {std::pair{ten - 1, ten - 7 * Day}, {ten, ten}, {ten + 6 * Day, ten}}) {
            SetNow(now);
            const Outcome instant{Active, start - zone * Hour}; // The moment at which the clock shows it there.
            EXPECT_EQ(DayOfWeekEventStart(DayOfWeek::Monday, 10).Check(nullptr, {}), instant) << now;
        }
    }
}

TEST_F(CalendarRuleTest, AnInstantRunRealignsToItsHourAndThenKeepsItsPeriod) {
    const CalendarItem item{.Duration = Day, .Repeatable = true, .RepeatInterval = 2 * Day};
    const std::int64_t ten = Monday + 10 * Hour;
    struct Case {
        std::int64_t lastStart, now;
        Outcome expected;
    };
    // From a start at ten sharp the period is three days, the day's run plus the two days'
    // interval: the next start is ten + 3 days, and 300 days on is exactly the hundredth. A run
    // still counts as active at its last second, and one second later the wait for ten + 6 days
    // begins. A start off the hour is first taken back to the ten before it, and the next comes
    // two days after that: 09:59 on Monday leads to Tuesday at ten, 10:01 to Wednesday at ten,
    // then Saturday.
    for (const auto& [lastStart, now, expected] : std::vector<Case>{
             {ten, ten + Hour, {Rejected}},
             {ten, ten + 2 * Day, {Cooldown, ten + 3 * Day}},
             {ten, ten + 4 * Day, {Active, ten + 3 * Day}},
             {ten, ten + 4 * Day + 1, {Cooldown, ten + 6 * Day}},
             {ten, ten + 300 * Day, {Active, ten + 300 * Day}},
             {ten - 60, ten + Day - 30, {Cooldown, ten + Day}},
             {ten + 60, ten + 2 * Day, {Active, ten + 2 * Day}},
             {ten + 60, ten + 4 * Day, {Cooldown, ten + 5 * Day}},
         }) {
        // The times above are what the local clock shows; the runs are kept as instants.
        for (const int zone : {0, 9}) {
            GetClock().SetUtcOffsetSeconds(int(zone * Hour));
            SetNow(now);
            const std::int64_t offset = zone * Hour;
            const CalendarRecord passed("", "", lastStart - offset, lastStart + Day - offset);
            // A start of 0 means that the outcome names none, so it must not be moved by the zone.
            const Outcome instant{expected.Result, expected.Start == 0 ? 0 : expected.Start - offset};
            EXPECT_EQ(InstantStart(10).Check(&passed, item), instant)
                << lastStart - ten << ", " << now - ten << ", " << zone;
        }
    }
    GetClock().SetUtcOffsetSeconds(0);

    const CalendarRecord passed("", "", ten, ten + Day);
    EXPECT_EQ(InstantStart(10).Check(&passed, {.Duration = Day}).Result, Passed);
    // An interval of minus a day cancels the day's run and leaves a period of zero, which is
    // rejected.
    EXPECT_EQ(InstantStart(10).Check(&passed, {.Duration = Day, .Repeatable = true, .RepeatInterval = -Day}),
              Outcome{Rejected});
    // Adding even a day to this start would overflow, and the finish lies before it; a repeating
    // item must still not be reported as over.
    const CalendarRecord hostile("", "", INT64_MAX, INT64_MIN);
    EXPECT_NE(InstantStart(10).Check(&hostile, item).Result, Passed);
}

class CalendarTest : public Kit::ServicesTest {
public:
    void BootWith(std::vector<CalendarItem> items) {
        // The items are captured by value because Arrange outlives this call: a later Boot in the
        // same test finds the same campaigns.
        Arrange = [this, items] { Get<CalendarConfig>().Campaigns = items; };
        Boot();
    }

    static CalendarItem Weekly(std::string type, DayOfWeek day) {
        return {.CampaignType = type,
                .CampaignContent = type + "_pack",
                .Start = std::make_shared<DayOfWeekEventStart>(day),
                .Duration = Day,
                .IgnoreDuration = Hour};
    }

    std::vector<Tovarin::Campaign> Campaigns() {
        return Get<Tovarin::TovarinManager>().GetManifest().GetLoadableCampaigns();
    }
};

TEST_F(CalendarTest, ARunStartsOnItsDateAndIsListedAsCompletedAfterTheNextLaunch) {
    BootWith({Weekly("fair", DayOfWeek::Tuesday)});
    EXPECT_TRUE(Campaigns().empty());

    SetNow(Monday + Day);
    // The game is not restarted here: the running calendar has to notice the new date by itself
    // within about five seconds.
    WaitUntil([&] { return !Campaigns().empty(); }, 5.1);
    EXPECT_EQ(Persistence::Load("Manifest.json"),
              R"({"campaigns":[{"id":"17_06_2025_fair","type":"fair","bundleId":"fair_pack","generation":1,)"
              R"("version":1,"absoluteUrl":"","status":"ACTIVE","distribution":{"type":"fixed","from":1750118400,)"
              R"("mainPhaseFrom":1750118400,"mainPhaseTill":1750204800,"till":1750204800}}],)"
              R"("extendedCampaigns":[],"abtests":[]})");

    Quit();
    GetClock().Advance(8 * Day);
    Boot();
    ASSERT_EQ(Campaigns().size(), 1) << "It is Tuesday again, but the item does not repeat";
    EXPECT_EQ(Campaigns()[0].Status, Tovarin::TovarinStatus::COMPLETED);
}

TEST_F(CalendarTest, ARunEndsAtItsInstantWhicheverWayTheLocalClockMoves) {
    BootWith({{.CampaignType = "fair", .Start = std::make_shared<InstantStart>(), .Duration = 2 * Hour}});
    // Taken right after the launch that began the run, and compared to the second with the stored
    // finish at the end.
    const std::int64_t ends = TimeMachine::NowUnixSeconds() + 2 * Hour;
    // The zones furthest east and west of where the run began, then summer time.
    for (const int zone : {14, -11, 1}) {
        Quit();
        GetClock().SetUtcOffsetSeconds(int(zone * Hour));
        // Only a minute passes between launches, so the run is far from over, though the local
        // clock jumps by as much as 25 hours, from zone 14 to -11.
        GetClock().SetUnixMilliseconds(GetClock().UnixMilliseconds() + 60'000);
        Boot();
        ASSERT_EQ(Record<CalendarProfile>().ActiveRecords().size(), 1) << zone;
        ASSERT_EQ(Campaigns().size(), 1) << zone;
        EXPECT_EQ(Campaigns()[0].Status, Tovarin::TovarinStatus::ACTIVE) << zone;
    }
    // After 5.1 seconds of play nearly five are still left, so the run must stand; one second past
    // the end, it must go.
    GetClock().SetUnixMilliseconds((ends - 10) * 1000);
    RunFor(5.1);
    EXPECT_EQ(Record<CalendarProfile>().ActiveRecords().size(), 1);
    GetClock().SetUnixMilliseconds((ends + 1) * 1000);
    RunFor(5.1);
    EXPECT_TRUE(Record<CalendarProfile>().ActiveRecords().empty());
    EXPECT_EQ(Record<CalendarProfile>().PassedRecord().Find("fair")->FinishTime(), ends);
}

TEST_F(CalendarTest, RunsStoredOnTheLocalClockAreBroughtOntoUnixTimeOnce) {
    CalendarItem fair = Weekly("fair", DayOfWeek::Monday);
    fair.Repeatable = true;
    fair.RepeatInterval = Day;
    BootWith({fair, Weekly("show", DayOfWeek::Sunday)});
    const CalendarRecord active = Record<CalendarProfile>().ActiveRecords().at(0);
    for (const int zone : {3, -5}) {
        Quit();
        // As the earlier releases stored them: the wall clock's seconds, in a version before the change.
        const Path file = DataFolder() / "game" / Profile::FILE_NAME;
        auto stored = Engine::JsonValue::Parse(FileSystem().Read(file)).Tree();
        stored.as_object()["CurrentVersion"] = "1.2.0";
        auto& calendar = stored.at_pointer("/Records/CalendarProfile").as_object();
        auto& run = calendar["ActiveRecords"].as_array().at(0).as_object();
        // In zone 3, Monday's midnight is stored as 03:00, and the launch has to take the three
        // hours off again.
        run["StartTime"] = active.StartTime() + zone * Hour;
        run["FinishTime"] = active.FinishTime() + zone * Hour;
        calendar["PassedRecord"] = {{"show",
                                     {{"CampaignType", "show"},
                                      {"CampaignContent", "show_pack"},
                                      {"StartTime", Monday - 8 * Day + zone * Hour},
                                      {"FinishTime", Monday - 7 * Day + zone * Hour}}}};
        FileSystem().Write(file, boost::json::serialize(stored));
        // Set before the launch, since the stored times are converted with the zone in force then.
        GetClock().SetUtcOffsetSeconds(int(zone * Hour));
        Boot();
        EXPECT_THAT(Record<CalendarProfile>().ActiveRecords(), testing::ElementsAre(active)) << zone;
        EXPECT_EQ(Record<CalendarProfile>().PassedRecord().Find("show")->StartTime(), Monday - 8 * Day) << zone;
        EXPECT_EQ(Record<CalendarProfile>().PassedRecord().Find("show")->FinishTime(), Monday - 7 * Day) << zone;
        // A second conversion would move the run by the zone once more.
        Reboot();
        EXPECT_THAT(Record<CalendarProfile>().ActiveRecords(), testing::ElementsAre(active)) << "Twice in " << zone;
    }
}

TEST_F(CalendarTest, TheInspectionSaysWhyEachItemDoesNotStart) {
    CalendarItem online = Weekly("online", DayOfWeek::Monday);
    online.InternetRequire = true;
    CalendarItem locked = Weekly("locked", DayOfWeek::Monday);
    locked.Requirement = {std::make_shared<RequirementDISABLED>()};
    CalendarItem late = Weekly("late", DayOfWeek::Monday);
    // At noon a run that began at midnight has 12 hours left, less than the 13 required here; the
    // hour that Weekly asks for would let it start.
    late.IgnoreDuration = 13 * Hour;
    IsOnline = false;
    // The twins share type, content and date, so just one of them starts.
    BootWith({online, locked, late, Weekly("twin", DayOfWeek::Monday), Weekly("twin", DayOfWeek::Monday)});
    EXPECT_EQ(Campaigns().size(), 1);

    std::vector<CampaignDebugInfo> infos;
    // Nothing new can start, hence false; the list gives the reasons in the order of the items,
    // without the twins.
    EXPECT_FALSE(Get<CalendarManager>().TryStartCampaigns(&infos));
    ASSERT_EQ(infos.size(), 3);
    EXPECT_EQ(infos[0].ToString(), "{\n\tID: 16_06_2025_online\n\tStart: 16/06/2025 00:00:00\n"
                                   "\tEnd: 17/06/2025 00:00:00\n\tStatus: NoInternet\n}\n");
    EXPECT_EQ(infos[1].Status, RequirementNotPass);
    EXPECT_EQ(infos[2].Status, OutOfTime);
}

} // namespace
} // namespace Core::Calendar
