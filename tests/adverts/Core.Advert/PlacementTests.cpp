/*
 * Plays rewarded placements through the booster window and directly, and checks their status,
 * their results and what is recorded of them. The tests cover the ways a watch can go wrong,
 * tokens that pay in place of an advert, limits on count and interval, and retries of failed
 * loads. The later ones turn to the journal on disk, the view with its badge, and the cheats. Time
 * is driven by hand: RunFor lets the game play on, while Jump moves the clock that the limits are
 * measured by.
 */
#include "adverts/Core.Advert/AdvertRequirements.h"
#include "adverts/Core.Advert/Cheats/AdvertCheats.h"
#include "adverts/Core.Advert/UI/AdvertPlacementView.h"
#include "app/Core.Cheats/CheatItems.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneContext.h"
#include "foundation/Core.Common/Persistence.h"
#include "foundation/Core.Common/TimeMachine.h"
#include "foundation/Core.Json/Json.h"
#include "interfaces/Core.Interface.Audio/IAudioManager.h"
#include "tests/adverts/AdvertTest.h"
#include "tests/kit/game/LevelPlayer.h"

namespace Core::Advert {
namespace {

// Allows "gift" fewer than 2 times a day and at least 60 seconds apart. These are display
// requirements, so the placement still exists and reports a status while they block it.
const std::string Limited = R"([{"__type": "RewardedPlacementConfig", "ID": "gift", "DisplayRequirements": [
    {"__type": "RequirementAdvertWatchCount", "AdvertType": 0, "Period": "D1", "Operator": "<", "Value": 2},
    {"__type": "RequirementAdvertWatchInterval", "AdvertType": 0, "Period": "Total", "Operator": ">=", "Value": 60}]}])";

TEST_F(AdvertTest, TheBoosterWindowPaysForAWatchedAdvertButNotForOneClosedEarly) {
    Boot();
    SetLevelsWon(3);
    Kit::LevelPlayer(*this).Enter();
    // With no timers left, the button opens the window that sells them.
    Give("Timer", -Held("Timer"));
    RunFor(0.5);

    Tap("TimerButton");
    WaitForWindow("BuyTrickWindow");
    Tap("Watch");
    RunFor(1);
    SaveCapture("advert");
    // With the second before it, this makes about two seconds of viewing, too few to earn the
    // timer.
    CloseAdvertAfter(1);
    EXPECT_EQ(Held("Timer"), 0);
    Tap("BuyTrickWindow/Close");
    WaitUntilGone("BuyTrickWindow");

    Tap("TimerButton");
    WaitForWindow("BuyTrickWindow");
    Tap("Watch");
    WatchToEnd();
    WaitUntilGone("BuyTrickWindow");
    EXPECT_TRUE(Logged().Has("booster_timer - watch result Success"));
    // Two adverts were opened, but only the one seen to its end counts.
    EXPECT_EQ(Keeper().GetWatchCount(AdvertType::Rewarded), 1);
}

// One case for the test below: the network, the tokens held, and the status they should lead to.
struct NothingToWatch {
    const char* Name;
    bool Online;
    int Tokens;
    AdvertStatus Status;

    // GoogleTest finds this function by argument lookup and prints the name in place of the raw
    // bytes.
    friend void PrintTo(const NothingToWatch& each, std::ostream* out) { *out << each.Name; }
};

class NothingToWatchTest : public AdvertTest, public testing::WithParamInterface<NothingToWatch> {};

/// Offline, or with no advert to give, the booster window offers only its price, and the level plays on with its music;
/// unless a token pays in the advert's place.
TEST_P(NothingToWatchTest, TheBoosterWindowOffersWhatThereIsAndPlayGoesOn) {
    IsOnline = GetParam().Online;
    // No advert can load in any of the cases, so only the network and the tokens tell them apart.
    Arrange = [&] { Mediation().NoFill = true; };
    Boot();
    SetLevelsWon(3);
    Kit::LevelPlayer player(*this);
    player.Enter();
    Give("Timer", -Held("Timer"));
    Give("AdToken", GetParam().Tokens);
    RunFor(0.5);
    Tap("TimerButton");
    WaitForWindow("BuyTrickWindow");
    EXPECT_EQ(StatusOf("booster_timer"), GetParam().Status);
    EXPECT_TRUE(TryFind("BuyTrickWindow/Buy"));
    if (GetParam().Tokens > 0) {
        Tap("BuyTrickWindow/Watch");
        WaitUntilGone("BuyTrickWindow");
        EXPECT_FALSE(TryFind("TestAdvert"));
        EXPECT_GT(Held("Timer"), 0);
        // The token is spent and the timer arrives although no advert was opened: 1 token leaves
        // 0.
        EXPECT_EQ(Held("AdToken"), GetParam().Tokens - 1);
    } else {
        EXPECT_FALSE(TryFind("BuyTrickWindow/Watch"));
        PressKey(Key::Escape);
        WaitUntilGone("BuyTrickWindow");
        const auto sources = Scene::Current().FindComponents<AudioSource>();
        // The level's music must still be playing after the window has closed.
        EXPECT_TRUE(std::ranges::any_of(sources, [](const auto& source) {
            return source->IsPlaying() && source->GetClip() && source->GetClip()->Name() == "level";
        }));
        player.PlayToEnd();
        player.LeaveWinWindow();
    }
}

// A token outranks the missing network: offline gives Offline with 0 tokens, but Instant with 1.
// The names become part of the test names, so they may hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(Cases, NothingToWatchTest,
                         testing::Values(NothingToWatch{"Offline", false, 0, AdvertStatus::Offline},
                                         NothingToWatch{"NoAdvertToGive", true, 0, AdvertStatus::Unready},
                                         NothingToWatch{"OfflineWithAToken", false, 1, AdvertStatus::Instant}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(AdvertTest, ASecondWatchFailsAndLeavesTheFirstItsReward) {
    Boot();
    // With the sound off by the player's choice, the end of the advert must not unmute the
    // mediation, as the check below confirms.
    Get<Audio::IAudioManager>().SetSound(false);
    const auto first = Placement("booster_timer").Watch();
    EXPECT_EQ(StatusOf("booster_timer"), AdvertStatus::Progress);
    // Both refusals are there at once, without waiting. One advert at a time is the rule across
    // placements, not just within one.
    EXPECT_EQ(Placement("booster_timer").Watch().Result(), AdvertResult::Failure);
    EXPECT_EQ(Placement("booster_hammer").Watch().Result(), AdvertResult::Failure);
    WatchToEnd();
    EXPECT_EQ(Await(first), AdvertResult::Success);
    EXPECT_TRUE(Mediation().IsMuted());

    RunFor(1);
    EXPECT_EQ(StatusOf("booster_timer"), AdvertStatus::Ready);
    // The key must be absent here, not just empty.
    EXPECT_FALSE(Events("advert_display").at(0).TryGetValue("param_str_c"));
    const Properties reward = Events("advert_reward").at(0);
    EXPECT_EQ(reward["param_str_a"].ToString(), "rewarded");
    EXPECT_EQ(reward["param_str_c"].ToString(), "stand-in");
    EXPECT_EQ(reward["param_str_d"].ToString(), "booster_timer");
}

TEST_F(AdvertTest, TokensPayWithoutANetworkAndCountAgainstTheLimitsButNotAsWatches) {
    BootWith(Limited);
    // Cut off only after the boot, so the config is already in place.
    Platform::Current().IsReachable = false;
    EXPECT_EQ(StatusOf("gift"), AdvertStatus::Offline);
    Give("AdToken", 3);
    EXPECT_EQ(StatusOf("gift"), AdvertStatus::Instant);
    EXPECT_EQ(Placement("gift").Watch().Result(), AdvertResult::Success);
    EXPECT_EQ(Held("AdToken"), 2);
    // The token's use is kept out of the watch count, yet the limits below do see it.
    EXPECT_EQ(Keeper().GetWatchCount(AdvertType::Rewarded), 0);

    Jump(20);
    EXPECT_EQ(StatusOf("gift"), AdvertStatus::Timeout);
    // The token was used 20 seconds ago and the rule asks for 60, so 40 remain. After the next
    // jump exactly 60 have passed, and ">=" lets the placement through.
    EXPECT_EQ(Placement("gift").Timeout(), 40);
    Jump(40);
    EXPECT_EQ(Placement("gift").Trace(), "[Advert] Placement gift - ready!");
    Placement("gift").Watch().Forget();
    // This is the second use today, and 2 is not less than 2. The daily limit decides the status,
    // although the interval has just begun anew as well.
    EXPECT_EQ(StatusOf("gift"), AdvertStatus::Disabled);
    EXPECT_EQ(Placement("gift").Trace(), "[Advert] Placement gift - blocked by AdvertWatchCount - Current=2, Target=2");
}

TEST_F(AdvertTest, AnAdvertThatFailsToShowEndsWithAnAlertAndTheNextOneLoads) {
    Boot();
    Mediation().FailsToShow = true;
    const auto watch = Placement("booster_timer").Watch();
    WaitForWindow("AlertWindow");
    // The watch stays open until the player has dismissed the alert, so its caller does not go on
    // underneath it.
    EXPECT_FALSE(watch.IsDone());
    PressKey(Key::Escape);
    EXPECT_EQ(Await(watch), AdvertResult::Failure);
    EXPECT_EQ(StatusOf("booster_timer"), AdvertStatus::Ready);
}

TEST_F(AdvertTest, DisposalCancelsAWatchAndFreesTheProvider) {
    Boot();
    const auto watch = Placement("booster_timer").Watch();
    Placement("booster_timer").Dispose();
    EXPECT_THROW(watch.Result(), Cancelled);
    // Disposal ends the watch but not the advert on the screen, which has to close before the
    // provider is free.
    WatchToEnd();
    RunFor(0.5);
    // A refused watch would be done at once, so one still pending shows that the provider took it.
    EXPECT_FALSE(Placement("booster_hammer").Watch().IsDone());
}

TEST_F(AdvertTest, FailedLoadsAreRetriedAfterDelaysThatDoubleUpToALimit) {
    Arrange = [this] { Mediation().NoFill = true; };
    Boot();
    EXPECT_EQ(StatusOf("booster_timer"), AdvertStatus::Unready);
    // Speeds the game up a hundredfold, as the delays add up to minutes.
    Time::SetScale(100);
    WaitUntil([&] { return Logged().Has("rewarded-android with 7 retries, delay 64 sec"); });
    // The delay is two to the power of the retries, up to 64 seconds: 5 retries give 32, while 7
    // give 64 and not 128.
    EXPECT_TRUE(Logged().Has("rewarded-android with 5 retries, delay 32 sec"));
    EXPECT_FALSE(Logged().Has("banner-android with 1 retries"));
    Mediation().NoFill = false;
    // The retries go on by themselves, so the placement recovers without a reboot.
    WaitUntil([&] { return Placement("booster_timer").IsReady(); });
}

TEST_F(AdvertTest, ADuplicatePlacementIsSkippedAndTheRestRun) {
    // Has to be declared before the boot, during which the duplicate is reported.
    ExpectError("Placement a is a duplicate");
    BootWith(R"([{"__type": "RewardedPlacementConfig", "ID": "a"}, {"__type": "RewardedPlacementConfig", "ID": "a"},
        {"__type": "RewardedPlacementConfig", "ID": "never", "ProduceRequirements": [{"__type": "RequirementDISABLED"}]},
        {"__type": "RewardedPlacementConfig", "ID": "b"}])");
    EXPECT_TRUE(Placement("b").IsReady());
    // A failed produce requirement keeps the placement from existing at all, where a failed
    // display requirement would only change its status.
    EXPECT_FALSE(Get<IAdvertManager>().TryGetPlacement("never"));
    // The list holds no interstitial placement, so none should be loaded.
    EXPECT_FALSE(Logged().Has("Interstitial - loading start"));
}

TEST_F(AdvertTest, TheJournalKeepsItsNewestEntriesAndItsCountersAcrossRunsAndSurvivesDamage) {
    Boot();
    const std::int64_t now = TimeMachine::NowUnixSeconds();
    AdvertJournal journal;
    // Logs 1005 entries a second apart, the oldest first. The newest has age 0 and is "even".
    for (int age = 1004; age >= 0; --age) {
        journal.Log({age % 2 ? "odd" : "even", AdvertType::Interstitial, AdvertAction::Watch, now - age}, true);
    }
    // The last minute holds ages 0 to 59, so 60 entries, of which 30 are odd. An empty id stands
    // for all placements.
    EXPECT_EQ(journal.Count(AdvertType::Interstitial, "", AdvertAction::Watch, Period::M1), 60);
    EXPECT_EQ(journal.Count(AdvertType::Interstitial, "odd", AdvertAction::Watch, Period::M1), 30);
    EXPECT_EQ(journal.Last(AdvertType::Interstitial, "odd", AdvertAction::Watch)->Timestamp, now - 1);
    EXPECT_FALSE(journal.Last(AdvertType::Interstitial, "", AdvertAction::Display));

    Persistence::Save("Adverts.json", Json::Serialize(journal));
    Reboot();
    EXPECT_EQ(Keeper().GetWatchCount(AdvertType::Interstitial), 1005);
    // The counter keeps all 1005 watches, but the list only its newest 1000, so the oldest entry
    // left has age 999.
    EXPECT_EQ(Keeper().Journal().Entries.front().Timestamp, now - 999);

    ExpectError("[Persistent] Adverts.json cannot be read, and is kept as Adverts.json.bad");
    // Cut off in the middle of a key, so it cannot be parsed.
    Persistence::Save("Adverts.json", R"({"Entries": [{"Pla)");
    Reboot();
    // The run starts over with an empty journal, and the damaged text is kept beside it.
    EXPECT_EQ(Persistence::Load("Adverts.json"), R"({"Counters":{},"Entries":[]})");
    EXPECT_THAT(Persistence::Load("Adverts.json.bad"), testing::Optional(testing::StartsWith(R"({"Entries": [{"Pla)")));
}

TEST_F(AdvertTest, TheViewAndItsBadgeFollowThePlacement) {
    BootWith(Limited);
    Entity& button =
        Build(R"({"StateViewContainer": {}, "AdvertPlacementView": {"_container": ".", "_advertBadge": "Badge"},
        "children": {"Badge": {"StateViewContainer": {}, "AdvertBadge": {"_container": ".", "_updateCheck": true}}}})");
    // The tree is built by hand, so its components need their dependencies before the view is
    // used.
    InjectTree(CurrentContainer(), button);
    const auto states = [&] {
        return button.GetComponent<UI::StateViewContainer>()->State() + " " +
               button.Find("Badge")->GetComponent<UI::StateViewContainer>()->State();
    };
    AdvertPlacementView& view = *button.GetComponent<AdvertPlacementView>();
    // The state before a placement is given; the first word is the view's, the second the badge's.
    EXPECT_EQ(states(), "Unready disabled");
    view.Initialize(Placement("gift"));
    EXPECT_EQ(states(), "Ready ready");
    Give("AdToken", 1);
    EXPECT_EQ(states(), "Instant ready");
    view.Watch().Forget();
    // The watch spent the only token and began the 60-second interval.
    EXPECT_EQ(states(), "Timeout disabled");
    Jump(60);
    // The jump satisfies the interval at once, but the view and badge need running time to notice.
    RunFor(2.5);
    EXPECT_EQ(states(), "Ready ready");
    view.SetUsed(true);
    // Only the view is marked as used; the badge goes on following the placement.
    EXPECT_EQ(states(), "Used ready");
}

using AdvertCheatsTest = Kit::AdminGameTest;

TEST_F(AdvertCheatsTest, TheButtonsToggleAdvertsPlayOneOffTheRecordAndInspectTheRules) {
    // Looks through the buttons two groups down in the first set of cheats. An unknown label
    // throws, which the test uses to prove that a button has gone.
    const auto press = [&](std::string_view label) {
        const auto inner = [](const CheatItems& items) { return dynamic_cast<Cheats::Group&>(*items.at(0)).Cheats(); };
        for (const auto& item : inner(inner(Get<AdvertCheats>().Cheats().at(0).Cheats))) {
            if (const auto* button = dynamic_cast<Cheats::Button*>(item.get()); button && button->Label() == label) {
                return item->Execute({});
            }
        }
        throw Error("No button {}", label);
    };
    EXPECT_EQ(press("Disable Ads"), CheatAction::Hide);
    EXPECT_EQ(press("Enable Ads"), CheatAction::Hide);
    // Adverts are on again, so the button that enables them is no longer offered.
    EXPECT_THROW(press("Enable Ads"), Error);

    press("Watch Interstitial\nAdvertConfig:Default (Interstitial)");
    Tap("TestAdvert/Close");
    RunFor(0.5);
    // An advert played from the cheats leaves no trace in the journal, so it cannot use up a
    // player's limits.
    EXPECT_TRUE(Get<AdvertJournalKeeper>().Journal().Entries.empty());
    EXPECT_FALSE(Get<IAdvertManager>().TryGetPlacement("booster_timer")->Watch().IsDone());

    const auto config = Json::Deserialize<AdvertConfig>(R"({"Requirements": [{"__type": "RequirementOR", "OR": [
        {"__type": "RequirementNOT", "NOT": {"__type": "RequirementCoreLevel", "Operator": ">", "Value": 3}}]}]})");
    // The player is at level 0, and 0 > 3 is false, so the innermost rule reports a failed check.
    // Parsing and writing the text again evens out its spacing for the comparison.
    EXPECT_THAT(JsonValue::Parse(Get<AdvertInspector>().Inspect(*config)).ToText(),
                testing::HasSubstr(R"("Value":3,"EvalCurrent":"0","Check":false})"));
}

} // namespace
} // namespace Core::Advert
