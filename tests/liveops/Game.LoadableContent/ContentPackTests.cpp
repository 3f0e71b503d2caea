/*
 * Runs an installed content pack through its life: started by the calendar or by an announced
 * manifest, visited, replaced, hidden, timed out or completed. The constructor installs the pack
 * before the boot, and BootAndRun boots, announces campaigns and waits for the first model. From
 * there the tests move the clock or announce again and watch the model, its record and the log.
 * Models are disposed of when a pack ends, while records outlive them and carry visits and
 * completion over a restart.
 */
#include "app/Core.Requirements/RequirementChecker.h"
#include "foundation/Core.Common/ApplicationEventSignal.h"
#include "foundation/Core.Json/Json.h"
#include "liveops/Core.Calendar/EventStarts.h"
#include "liveops/Game.ExtendedContent/ECManager.h"
#include "liveops/Game.LoadableContent/LCRequirements.h"
#include "tests/liveops/Game.LoadableContent/FairPack.h"

namespace Game::LoadableContent {
namespace {

using enum Tovarin::TovarinStatus;

constexpr std::int64_t Hour = 3600, Day = 24 * Hour;

class ContentPackTest : public FairTest {
public:
    ContentPackTest() { InstallPack(); }

    // The parameter is a plain function pointer, so the lambdas passed in cannot capture anything.
    std::shared_ptr<FairModel> BootAndRun(std::vector<Campaign> (*campaigns)() = [] { return std::vector{Fair()}; }) {
        Boot();
        Announce(campaigns());
        return WaitForModel();
    }
};

TEST_F(ContentPackTest, ACalendarCampaignStartsOnItsDateRunsAcrossALaunchAndEnds) {
    Arrange = [&] {
        const auto tuesday = std::make_shared<Calendar::DayOfWeekEventStart>(Calendar::DayOfWeek::Tuesday);
        Get<Calendar::CalendarConfig>().Campaigns = {{"Fair", "summer", {}, tuesday, 2 * Day}};
    };
    Boot();
    // The clock starts on Monday, 16 June 2025, so nothing may run yet. One day later it is
    // Tuesday, and the date of the start goes into the ID.
    RunFor(6);
    EXPECT_FALSE(Running());

    GetClock().SetUnixMilliseconds(GetClock().UnixMilliseconds() + Day * 1000);
    EXPECT_EQ(WaitForModel()->ID(), "17_06_2025_Fair");
    EXPECT_EQ(Title(), "Summer Fair");
    WaitFor("Left/FairWidget");
    RunFor(1);
    SaveCapture("content-widget");
    Tap("FairWidget/Button");
    WaitUntil([&] { return Running()->Record().Visits() == 1; });

    Reboot();
    const auto model = WaitForModel();
    // Held on its own so that it can still be asked after the pack has ended.
    const auto sounds = model->Config().AudioConfig;
    EXPECT_EQ(model->Record().Visits(), 1);
    EXPECT_TRUE(sounds->Active());
    WaitFor("Left/FairWidget");

    GetClock().SetUnixMilliseconds(GetClock().UnixMilliseconds() + 2 * Day * 1000);
    WaitUntil([&] { return model->IsDispose() && !TryFind("Left/FairWidget"); }, 2);
    EXPECT_EQ(model->Status(), ContentStatus::Timeout);
    EXPECT_FALSE(sounds->Active());
    Logged().AllowError("fair.title");
    // With the pack gone its texts are gone too, and the title falls back to its key.
    EXPECT_EQ(Title(), "fair.title");

    Reboot();
    // The record outlives the pack: it keeps the campaign from loading again, and it is truncated
    // once.
    EXPECT_TRUE(Logged().Has("[LC] 17_06_2025_Fair (v1) - Loading skipped: Campaign is completed!"));
    EXPECT_EQ(Logged().Count("[LCProfile] 17_06_2025_Fair record has been truncated!"), 1);
}

TEST_F(ContentPackTest, ACalendarPackEndsAtItsInstantWhicheverWayTheLocalClockMoves) {
    Arrange = [&] {
        const auto instant = std::make_shared<Calendar::InstantStart>();
        Get<Calendar::CalendarConfig>().Campaigns = {{"Fair", "summer", {}, instant, 2 * Hour}};
    };
    Boot();
    // The end is kept as an absolute instant. Each round quits, changes the zone and moves the
    // clock on by a minute, so the countdown goes from 7,200 to about 7,140 and then 7,080
    // seconds, whatever the local time says.
    const std::int64_t ends = TimeMachine::NowUnixSeconds() + 2 * Hour;
    EXPECT_EQ(WaitForModel()->Countdown(), 2 * Hour);
    for (const int zone : {14, -11}) {
        Quit();
        GetClock().SetUtcOffsetSeconds(int(zone * Hour));
        GetClock().SetUnixMilliseconds(GetClock().UnixMilliseconds() + 60'000);
        Boot();
        const auto model = WaitForModel();
        EXPECT_FALSE(model->IsExpired()) << zone;
        EXPECT_EQ(model->Countdown(), ends - TimeMachine::NowUnixSeconds()) << zone;
    }
}

TEST_F(ContentPackTest, APackFinishedWithinTheYearIsTruncatedInAnyTimeZone) {
    Boot();
    constexpr std::int64_t Year = 365 * Day;
    // Just within the year where the wall clock is ahead, and just past it where it is behind.
    for (const auto& [zone, age, truncated] : {std::tuple{14, Year - Hour, true}, {-11, Year + Hour, false}}) {
        GetClock().SetUtcOffsetSeconds(int(zone * Hour));
        TimeMachine::SetTimelapse(0);
        ContentRecord record("fair");
        record.Complete(ContentStatus::Success);
        TimeMachine::SetTimelapse(age);
        TruncateIfDue(record);
        EXPECT_EQ(record.IsTruncated(), truncated) << zone;
    }
}

TEST_F(ContentPackTest, ANewManifestProlongsReplacesHidesOrFailsARunningPack) {
    const auto first = BootAndRun();
    Campaign campaign = Fair();
    // The pack had one hour left and now has two. The same model goes on, with no new load.
    campaign.Distribution.MainTill += Hour;
    Announce({campaign});
    EXPECT_EQ(first->Countdown(), 2 * Hour);

    first->Click();
    campaign.Version = 2;
    // A new version replaces the model but takes over the record with its one visit. The campaign
    // is listed twice and must still be loaded once.
    Announce({campaign, campaign});
    const auto second = WaitForModel();
    EXPECT_TRUE(first->IsDispose());
    EXPECT_EQ(second->Version(), 2);
    EXPECT_EQ(second->Record().Visits(), 1);
    EXPECT_EQ(Logged().Count("(v2) - Loading started!"), 1);

    campaign.Status = HIDDEN;
    Announce({campaign});
    // Hiding ends the model without completing the campaign, which is why the same version can run
    // again below. Deactivating it completes it as a failure.
    EXPECT_TRUE(second->IsDispose());
    EXPECT_FALSE(second->IsCompleted());

    Announce({Fair("june", 2)});
    WaitForModel();
    campaign.Status = DEACTIVATED;
    Announce({campaign});
    EXPECT_FALSE(Running());
    EXPECT_TRUE(Logged().Has("[LC] june (v2) - Completed with status: Failure!"));
}

TEST_F(ContentPackTest, PacksOfOneContentTakeTurnsAndARestartEndsThemAll) {
    const auto june = BootAndRun([] { return std::vector{Fair("june"), Fair("july"), Fair("august")}; });
    // The mutex holds a completed pack in place, so july has to wait until it is released.
    june->SetMutex(ContentMutex::UI);
    june->Complete(ContentStatus::Success);
    RunFor(1);
    EXPECT_THAT(Get<LCManager>().GetModels<FairModel>(), testing::ElementsAre(june));

    june->SetMutex(ContentMutex::None);
    WaitUntil([&] { return Running() && Running()->ID() == "july"; }, 1);
    const auto july = Running();
    july->SetMutex(ContentMutex::Reward);
    // A restart does not wait for the mutex: july is disposed of at once, and august must not take
    // the free place.
    Get<EventDispatcher>().Dispatch(ApplicationEventSignal::RESTART);
    EXPECT_TRUE(july->IsDispose());
    RunFor(1);
    EXPECT_FALSE(Logged().Has("august (v1) - Loading started!"));
}

TEST_F(ContentPackTest, TheCountdownRequirementHoldsOnlyWhileItsPackIsRunningOut) {
    const auto model = BootAndRun();
    const auto requirement = Json::Deserialize<RequirementCountdownLC>(
        fmt::format(R"({{"Operator":"<","Value":1800,"LCReference":"{}"}})", model->Reference().Guid()));
    const auto holds = [&] { return Get<RequirementChecker>().Check(requirement); };
    EXPECT_FALSE(holds());
    // Of the 3,600 seconds 1,600 are left, which is below the 1,800 asked for. Once the model is
    // destroyed the requirement fails, although the clock has not moved.
    TimeMachine::SetTimelapse(2000);
    EXPECT_TRUE(holds());
    model->Destroy();
    EXPECT_FALSE(holds());
}

TEST_F(ContentPackTest, CampaignsThatCannotRunAreLoggedAndTheOthersStillDo) {
    ExpectError("cannot name a folder");
    const auto model = BootAndRun([] {
        std::vector<Campaign> campaigns{Fair("type"), Fair("generation"), Fair("missing"), Fair("path"), Fair("ages")};
        campaigns[0].Type = "Circus";
        campaigns[1].Generation = 2;
        campaigns[2].Content = "winter";
        // This path would lead back to the pack that is installed, but it is refused for the way
        // it is written.
        campaigns[3].Content = "../Fair/summer";
        campaigns[4].Distribution.MainTill = INT64_MIN;
        // The good campaign comes last, so it runs only if none of the five before it stops the
        // processing.
        campaigns.push_back(Fair("good"));
        return campaigns;
    });
    EXPECT_EQ(model->ID(), "good");
    for (const auto line :
         {"[LC] type - Circus isn't supported!", "Required generation is 1", "missing (v1) - Loading failure",
          "path (v1) - Loading failure", "ages (v1) - Completed with status: Timeout!"}) {
        EXPECT_TRUE(Logged().Has(line)) << line;
    }
}

TEST_F(ContentPackTest, ExtendedCampaignsAreProcessedOnlyOnceTheKindIsBound) {
    using namespace ExtendedContent;
    Boot();
    const auto announce = [&] { Get<Tovarin::TovarinManager>().SetManifest({.ExtendedCampaigns = {{Fair()}}}); };
    Get<ECSettings>().Add({.Type = "Fair", .Generation = 1});
    announce();
    // The same announcement is made again below, after the bindings, and is processed then. Here
    // it must leave no trace in the log.
    EXPECT_FALSE(Logged().Has("[EC]"));

    WriteAsset("Assets/RemoteAssets/ExtendedContent/Fair/summer/Configs/FairConfig.asset.json",
               R"({"__type": "FairConfig"})");
    ProjectContainer().Bind<ECTracker>();
    ProjectContainer().Bind<ECLoader>();
    const auto manager = ProjectContainer().Create<ECManager>();
    announce();
    // It is found, but is of the other kind.
    WaitUntil([&] { return Logged().Has("[EC] june (v1) - Loading failure: Content Config is NULL!"); }, 1);
}

TEST_F(ContentPackTest, AProfileKeepsTenRecordsOfATypeAndSurvivesDamagedOnes) {
    // The profile has an entry of an unknown type and a null among its records; neither may cost
    // the good record. Its completion lies far more than a year back, so cleaning does not
    // truncate it.
    Start();
    const auto profile = Json::Deserialize<LCProfile>(R"({"_profiles": [{"__type": "Gone"},
        {"__type": "FairProfile", "Records": [null, {"ID": "old", "CompletedTimestamp": 1, "Status": "Success"}]}]})");
    const auto records = profile->Fetch(TypeOf<FairProfile>());
    profile->Clean();
    EXPECT_EQ(records->Get("old")->Status(), ContentStatus::Success);
    EXPECT_FALSE(records->Get("old")->IsTruncated());

    // The letter i comes twice and counts once, so nine records join "old" and make ten. The next
    // one, "j", is the eleventh and pushes out "old", while "a" stays.
    for (const char id : std::string_view("abcdefghii")) {
        records->Add(std::make_shared<FairRecord>(std::string(1, id)));
    }
    EXPECT_TRUE(records->Get("old"));
    records->Add(std::make_shared<FairRecord>("j"));
    EXPECT_FALSE(records->Get("old"));
    EXPECT_TRUE(records->Get("a"));
}

} // namespace
} // namespace Game::LoadableContent
