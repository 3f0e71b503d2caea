#include "engine/platform/Application.h"
#include "foundation/Core.Common/Persistence.h"
#include "foundation/Core.Json/Json.h"
#include "interfaces/Core.Interface.Advert/AdvertData.h"
#include "interfaces/Core.Interface.Attribution/IAttributionService.h"
#include "interfaces/Game.Interface.Progression/ProgressionEvents.h"
#include "services/Core.Analytics/SessionManager.h"
#include "standins/Analytics/AnalyticsStandIn.h"
#include "standins/Attribution/AttributionStandIn.h"
#include "tests/kit/game/ServicesTest.h"

using namespace Core;
using namespace Core::Analytics;

namespace {

class AnalyticsTest : public Kit::ServicesTest {
public:
    // Reads the file afresh on each call, so two calls around a pause can differ. A missing file
    // fails the test but still gives an empty list, as does text that cannot be parsed; use at()
    // or check the size before indexing.
    static std::vector<Session> Sessions() {
        const Persistence::Text text = Persistence::Load(SessionManager::SESSION_FILE);
        EXPECT_TRUE(text) << "no " << SessionManager::SESSION_FILE;
        return Json::Deserialize<std::vector<Session>>(text.value_or("[]")).value_or(std::vector<Session>());
    }

    // The clock moves between the pause and the return, so the time counts as absence. Advancing
    // it without a pause counts as play.
    void StayAway(double seconds) {
        Application::Current().ReportPaused(true);
        GetClock().Advance(seconds);
        Application::Current().ReportPaused(false);
    }
};

TEST_F(AnalyticsTest, AFirstSessionReachesBothServicesInOrder) {
    // The event is logged before the services are ready, so it has to be held back and delivered
    // later with the common properties added.
    Arrange = [&] {
        Get<StandIns::AttributionStandIn>().ConversionData =
            R"({"af_status": "Non-organic", "campaign": "spring", "adset": null})";
        Get<IAnalytics>().LogEvent("early", {{"price", 0.99f}, {"nothing", nullptr}, {"platform", "mine"}});
    };
    Boot();
    Get<IAnalytics>().LogEvent("button_click");
    Step(2);

    const Properties early = Events("early").at(0);
    // Takes the name of the first event that was sent, whatever it is, and checks that numbering
    // starts at 1.
    EXPECT_EQ(Events(Calls("analytics", "event").at(0)["name"].ToString()).at(0)["event_number"], "1");
    // The float must come out in its short form, not as the longer decimal that widening 0.99f to
    // double would show.
    EXPECT_EQ(early["price"], "0.99");
    // A property given by the caller wins over the common one of the same name.
    EXPECT_EQ(early["platform"], "mine");
    EXPECT_TRUE(early.ContainsKey("nothing"));
    EXPECT_EQ(early["user_id"], Get<IProfileManager>().UserID());
    EXPECT_FALSE(early["user_pseudo_id"].ToString().empty());

    const Properties started = Events("start_funnel", "attribution").at(0);
    EXPECT_EQ(started["param_a"], "1");
    EXPECT_EQ(started["campaign"], "spring");
    // A null in the conversion data is left out here, while the null property of the early event
    // keeps its key.
    EXPECT_FALSE(started.ContainsKey("adset"));

    EXPECT_EQ(Events("button_click").size(), 1U);
    EXPECT_TRUE(Events("button_click", "attribution").empty());
}

TEST_F(AnalyticsTest, TheJournalKeepsItsLimitWhileTheGameRuns) {
    Boot();
    const std::string large(1 << 20, 'x');
    for (int i = 0; i < 20; ++i) {
        Get<IAnalytics>().LogEvent("large", {{"text", large}, {"index", i}});
    }
    // The text alone is as long as the journal may be, so with its name and other properties the
    // record can never fit and has to be dropped.
    Get<IAnalytics>().LogEvent("huge", {{"text", std::string(StandIns::Journal::LargestSize, 'x')}});
    Step(2);

    const Path file = Get<StandIns::AnalyticsStandIn>().File();
    EXPECT_LE(std::filesystem::file_size(file), StandIns::Journal::LargestSize);
    EXPECT_LE(std::filesystem::file_size(Path(file).replace_extension("old")), StandIns::Journal::LargestSize);
    const auto kept = Events("large");
    ASSERT_FALSE(kept.empty());
    // When space runs out the older records go first, so the last one written must still be there.
    EXPECT_EQ(kept.back()["index"], "19");
    EXPECT_TRUE(Events("huge").empty());
    EXPECT_TRUE(Logged().Has("bytes is not kept in analytics.jsonl"));
}

TEST_F(AnalyticsTest, SwitchedOffItSendsNothingButMayStillLog) {
    Boot();
    IAnalytics& analytics = Get<IAnalytics>();
    // The caller may not set event_number itself, as the numbering belongs to the service.
    EXPECT_THROW(analytics.LogEvent("test", {{"event_number", 1}}), ArgumentError);
    EXPECT_FALSE(analytics.Switch());
    analytics.LogEvent("test");
    analytics.SetVerbose(true);
    analytics.LogEvent("test");
    // The event was logged twice but counts once, because the first came before verbose was set.
    // Neither was sent.
    EXPECT_EQ(Logged().Count("[Analytics] event:test"), 1);
    EXPECT_TRUE(Events("test").empty());
}

TEST_F(AnalyticsTest, BrokenServicesDoNotKeepThePlayerFromTheMap) {
    Arrange = [&] {
        Get<StandIns::AnalyticsStandIn>().Fails = true;
        // An array that is never closed, so parsing the conversion data fails.
        Get<StandIns::AttributionStandIn>().ConversionData = "[1";
    };
    Logged().AllowError("");
    Boot();
    EXPECT_TRUE(Logged().Has("Could not resolve all Firebase dependencies: Unavailable"));
    EXPECT_TRUE(Calls("analytics", "event").empty());
}

TEST_F(AnalyticsTest, WhatTheAttributionServiceSaysIsQuotedOnOneLineAndInPart) {
    Logged().AllowError("");
    Boot();
    std::string noise = "line\nbreak";
    // Adds one scrambled byte at a time up to 64 KiB. The bytes depend on the index alone, so a
    // failure can be repeated exactly.
    for (std::size_t i = 0; noise.size() < (64 << 10); ++i) {
        noise += static_cast<char>((i * 2654435761U) >> 13);
    }
    auto& receiver = Get<Attribution::IConversionReceiver>();
    using Hear = void (Attribution::IConversionReceiver::*)(const std::string&);
    for (const Hear hear : {&Attribution::IConversionReceiver::OnAppOpenAttribution,
                            &Attribution::IConversionReceiver::OnAppOpenAttributionFailure,
                            &Attribution::IConversionReceiver::OnConversionDataFail}) {
        (receiver.*hear)(noise);
    }
    // The expected text holds a backslash and an n, not a line break, and is found once per
    // callback. The size quoted is that of the full message, though the logged line stays within
    // 4096.
    EXPECT_EQ(Logged().Count("line\\nbreak"), 3);
    EXPECT_EQ(Logged().Count(fmt::format("... ({} bytes in all)", noise.size())), 3);
    EXPECT_LE(Logged().LongestLine(), 4096u);
}

TEST_F(AnalyticsTest, OnlyListedConversionEventsAreSent) {
    Boot();
    Get<Advert::IAdvertTracker>().Track({.Revenue = 0.015});
    Get<EventDispatcher>().Dispatch(Game::Progression::LevelResultEvent(Game::Progression::LevelResultEvent::WIN));
    EXPECT_EQ(Events("af_ad_revenue", "attribution").at(0)["af_revenue"], "0.015");
    EXPECT_TRUE(Events("level_achieved_0", "attribution").empty());
}

TEST_F(AnalyticsTest, ASessionOutlastsAShortBreakAndNeverCountsOne) {
    Boot();
    // These 20 seconds of play are what the first session should report. The pauses of 299 and 301
    // seconds lie on either side of the five minutes that end a session, and neither may be added.
    GetClock().Advance(20);
    StayAway(299);
    EXPECT_EQ(Sessions().size(), 1U);
    StayAway(301);
    ASSERT_EQ(Sessions().size(), 2U);
    EXPECT_EQ(Sessions()[0].Status, "closed");
    EXPECT_NEAR(double(Sessions()[0].Duration), 20, 3);

    Application::Current().ReportPaused(true);
    GetClock().Advance(1000);
    // The restart comes after 1000 seconds in the background, which must not be counted in the
    // second session.
    Reboot();
    EXPECT_LE(Sessions()[1].Duration, 1);

    // Nothing gets to close the third session, so the next boot finds it open, marks it and starts
    // the fourth.
    Kill();
    Boot();
    EXPECT_EQ(Sessions().at(2).Status, "unclosed");
    EXPECT_EQ(Sessions().at(3).ID, 4);
}

} // namespace
