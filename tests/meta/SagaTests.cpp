/*
 * Tests the city map: its play button, upgrades, pawnshop income, district changes and the layout
 * of its widgets. Most tests prepare items or stored records, restart the game with StartAfter or
 * Reboot, then act through the interface or the saga manager and compare the screen with the
 * records. Time away is simulated by moving the test clock while the game is shut down. Several
 * tests store values that the present settings do not allow, to check that loading brings them
 * into range.
 */
#include "economy/Core.Items.UI/ItemsTransactionFly.h"
#include "economy/Core.Rewards/RewardProfile.h"
#include "engine/json/JsonValue.h"
#include "engine/render/Rendering.h"
#include "foundation/Core.Json/Json.h"
#include "interfaces/Core.Interface.GameState/IActionQueueExecutor.h"
#include "interfaces/Core.Interface.Profile/Profile.h"
#include "meta/Game.Saga/Map/MapWindow.h"
#include "tests/meta/MetaTest.h"
#include "ui/Core.UI/Layout/AnchorManager.h"

#include <boost/json.hpp>

#include <fstream>

namespace Game {

namespace {

using namespace Saga;
using Pawnshop::PawnshopManager;
using Pawnshop::PawnshopProfile;
using Progression::IProgressionManager;

class SagaTest : public MetaTest {
protected:
    int Pawned() { return Get<PawnshopManager>().CollectedInt(); }

    // Shuts the game down, moves the clock and starts again. Negative seconds move the clock back.
    void StayAway(double seconds) {
        Quit();
        // A 64-bit count is needed: the century used below is about 3.15 trillion milliseconds.
        GetClock().SetUnixMilliseconds(GetClock().UnixMilliseconds() + Truncate<std::int64_t>(seconds * 1000));
        Boot();
    }

    // The states come in the order of the map's elements, which is the order of the districts.
    std::vector<std::string> IslandStates() {
        std::vector<std::string> states;
        for (const auto& element : Find<MapWindow>("MapWindow").Elements()) {
            states.push_back(element->Owner().GetComponent<UI::StateViewContainer>()->State());
        }
        return states;
    }

    /// Saves a capture of the screen under that name, if there is one.
    void TakeReward(std::string_view capture = {}) {
        WaitFor("RewardScreen");
        RunFor(2);
        if (!capture.empty()) {
            SaveCapture(capture);
        }
        Tap(Vec2(270, 100));
    }
};

TEST_F(SagaTest, ANewPlayerSeesOnlyTheCityAndThePlayButton) {
    SaveCapture("city-new");
    EXPECT_EQ(TextOf("PlayButton/Value"), "100");
    EXPECT_FALSE(TryFind("UpgradeWidget") || TryFind("CollectButton") || TryFind("BiomeProgress"));
}

TEST_F(SagaTest, APlayerWhoCannotPayIsSentToTheShop) {
    const auto shop = ListenToShop();
    // One coin short of the price of 100. The listener records the request and stops the event
    // there, and no coin may be taken.
    Hold("Coin", 99);
    Use("PlayButton");
    EXPECT_EQ(shop->Heard, std::vector<std::string>{"play_button: Coin"});
    EXPECT_EQ(Held("Coin"), 99);

    // Exactly the price is enough and leaves nothing.
    Hold("Coin", 100);
    Tap("PlayButton");
    EXPECT_EQ(Held("Coin"), 0);
}

TEST_F(SagaTest, AnUpgradeTakesItsPriceAndIsKept) {
    StartAfter(1);
    const int capacity = Get<PawnshopManager>().Maximum();
    EXPECT_EQ(TextOf("CollectButton/Capacity"), "of 500");
    // One brick short of the price of 3: the player gets a notice and no upgrade.
    Hold("Brick", 2);
    Tap(WidgetOf(1));
    WaitFor("TextNotice");
    EXPECT_EQ(GetSaga().Biome()->UpgradeProgress(), 0);

    Hold("Brick", 3);
    Tap(WidgetOf(1));
    // The widget hides as soon as the upgrade is accepted, and later comes back with the next
    // price, 4.
    EXPECT_FALSE(WidgetOf(1).IsActiveSelf());
    RunFor(0.45);
    SaveCapture("city-upgrade");
    RunFor(1);
    EXPECT_EQ(Held("Brick"), 0);
    EXPECT_EQ(TextOf("BiomeProgress/Bar/Label"), "1/8");
    EXPECT_EQ(WidgetOf(1).FindDescendant("Value")->GetComponent<Label>()->Text(), "4");
    EXPECT_GT(Get<PawnshopManager>().Maximum(), capacity);

    Reboot();
    // After the restart the city is built from the stored record, so the second look of the
    // building shows that the upgrade was kept.
    EXPECT_TRUE(TryFind("Cafe2") && !TryFind("Cafe1"));
}

TEST_F(SagaTest, ThePawnshopPaysForTimeAwayUpToItsCapacity) {
    StartAfter(1);
    // Empties the pawnshop, so that income is counted from this moment.
    GetSaga().TryCollect({}, true);
    StayAway(600); // Half the charge time.
    EXPECT_NEAR(Pawned(), 250, 3);

    // Setting the clock back a day must neither take away the 250 already earned nor add to it.
    StayAway(-86'400);
    EXPECT_NEAR(Pawned(), 250, 6);
    // A hundred years would earn far more than the pawnshop holds, so the amount stops at 500.
    StayAway(100 * 365 * 86'400.0);
    EXPECT_EQ(Pawned(), 500);

    const int coins = Held("Coin");
    Tap("CollectButton");
    EXPECT_EQ(Held("Coin"), coins + 500);
    EXPECT_EQ(Pawned(), 0);
}

TEST_F(SagaTest, ThePawnshopPaysNothingForAChangeOfTheLocalClock) {
    StartAfter(1);
    GetSaga().TryCollect({}, true);
    for (const int zone : {3600, -7 * 3600, 12 * 3600}) {
        Quit();
        // The offset and the time change while the game is down, so the next start meets both at
        // once. One minute of a 20-minute charge to 500 is 25.
        GetClock().SetUtcOffsetSeconds(zone);
        GetClock().SetUnixMilliseconds(GetClock().UnixMilliseconds() + 60'000);
        Boot();
        // A minute's income, whichever way the wall clock moved.
        EXPECT_NEAR(Pawned(), 25, 3) << zone;
        // Empties it again; otherwise the next pass would find about 50 instead of 25.
        GetSaga().TryCollect({}, true);
        // The stored time must be Unix time, without the zone's offset.
        EXPECT_NEAR(Record<PawnshopProfile>().CollectTime(), GetClock().UnixMilliseconds(), 1000) << zone;
    }
}

TEST_F(SagaTest, APawnshopStoredOnTheLocalClockIsBroughtOntoUnixTime) {
    StartAfter(1);
    GetSaga().TryCollect({}, true);
    for (const int zone : {3 * 3600, -5 * 3600}) {
        // The game must be down before its file is edited, so that it does not write over the
        // edit.
        Quit();
        // As the first release stored it: the wall clock's milliseconds, in a version before the change.
        const Path file = DataFolder() / "game" / Profile::FILE_NAME;
        std::ifstream in(file, std::ios::binary);
        auto stored = Engine::JsonValue::Parse(std::string{std::istreambuf_iterator<char>(in), {}}).Tree();
        // Marks the file as one from before the change, so that the conversion applies to it.
        stored.as_object()["CurrentVersion"] = "1.0.0";
        auto& pawnshop = stored.as_object()["Records"].as_object()["PawnshopProfile"].as_object();
        // Three hours east adds 10,800,000 milliseconds. If loading did not take the offset off
        // again, five hours west would look like five hours of income and fill the pawnshop.
        pawnshop["CollectTime"] = pawnshop["CollectTime"].to_number<std::int64_t>() + std::int64_t{zone} * 1000;
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the boot.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << boost::json::serialize(stored);
        GetClock().SetUtcOffsetSeconds(zone);
        GetClock().SetUnixMilliseconds(GetClock().UnixMilliseconds() + 60'000);
        Boot();
        EXPECT_NEAR(Pawned(), 25, 3) << zone;
        GetSaga().TryCollect({}, true);
    }
}

TEST_F(SagaTest, ThePawnshopsStepperStaysWithinItsCapacity) {
    StartAfter(1);
    PawnshopManager& pawnshop = Get<PawnshopManager>();
    // Pairs of the amount asked for and the amount kept: 1000 is cut to 500, 120 fits, and -50
    // becomes 0.
    for (const auto& [value, held] : {std::pair(1000, 500), {120, 120}, {-50, 0}}) {
        EXPECT_EQ(pawnshop.SetCollectedAmount(value), held) << value;
        EXPECT_EQ(Record<PawnshopProfile>().CollectedAmount(), static_cast<float>(held)) << value;
    }
}

TEST_F(SagaTest, SettingsWithoutAChargeTimeOrACapacityGiveZeros) {
    SagaSettings& settings = Get<SagaSettings>();
    // The charge time and the capacity both serve as divisors, so zeros here must give zero income
    // and zero progress, not infinity or NaN.
    settings.ChargeTime = 0;
    settings.Biomes[0]->Config.PawnshopValue = 0;
    GetSaga().TryCollect({}, true);
    RunFor(2);
    EXPECT_EQ(Record<PawnshopProfile>().CollectedAmount(), 0);
    EXPECT_EQ(Get<PawnshopManager>().Progress(), 0);
    // A biome made from default settings counts as complete.
    EXPECT_EQ(BiomeModel(std::make_shared<BiomeSettings>(), {}).Progress(), 1);
}

TEST_F(SagaTest, StoredBuildingsFollowChangedSettings) {
    // As if the first building had once had a single state, and the second nine.
    BiomeRecord& biome = Record<SagaProfile>().GetBiome("Harbour", 0);
    biome.FindBuilding(0)->FitTo(1);
    biome.FindBuilding(1)->FitTo(9);
    // Nine states allow eight upgrades, so the second building is stored at its last state.
    for (int upgrade = 0; upgrade < 8; ++upgrade) {
        biome.FindBuilding(1)->Upgrade();
    }
    StartAfter(1);
    // The present settings have three states for this building, so the stored ninth is shown as
    // the third.
    EXPECT_TRUE(TryFind("Cafe3"));

    // Two of the eight upgrades count as done already. The helper takes the first building that
    // can be upgraded, so reaching four left gives both purchases to building 0.
    UpgradeUntil(4);
    EXPECT_TRUE(TryFind("Pawnshop3"));
    const int bricks = Held("Brick");
    // A building at its last state refuses the upgrade and takes no bricks.
    EXPECT_FALSE(GetSaga().TryUpgrade(GetSaga().Biome()->Buildings()[0], "test"));
    EXPECT_EQ(Held("Brick"), bricks);
}

TEST_F(SagaTest, ALevelsRewardIsGrantedOnceAndItsFindIsWorthThePlayPrice) {
    const Items::Packs packs{Items::Consumable(Item("Brick"), 3), Items::Consumable(Item("finds/Vase"), 1)};
    Get<IProgressionManager>().PersistReward({"payload", std::make_shared<Rewards::Reward>(packs), "level_win"});
    // The first restart grants the stored reward; the second must not grant it again.
    Reboot();
    Reboot();
    EXPECT_EQ(Held("Brick"), 3);
    const auto finds = Get<Auction::InventoryController>().GetModel().Items;
    ASSERT_EQ(finds.size(), 1u);
    EXPECT_EQ(finds[0].RewardAmount, 100);
}

TEST_F(SagaTest, ATutorialCanHoldBackALevelsOutcome) {
    const auto consolation = std::make_shared<Rewards::Reward>(Items::Packs{Items::Consumable(Item("Brick"), 1)});
    Get<IProgressionManager>().PersistResult(consolation, true, {{"param_str_b", "time"}});
    // Set before the event, which would otherwise apply the stored outcome at once.
    GetSaga().BlockApplyingDeferredResultAndReward = true;
    Get<EventDispatcher>().Dispatch(UI::HUDEvent::SHOW_COMPLETION);
    EXPECT_EQ(Held("Brick"), 0);

    // Applies the reward and the result together: the brick arrives and the player moves on to
    // level 1.
    GetSaga().ApplyDeferredRewardAndResult();
    EXPECT_EQ(Held("Brick"), 1);
    EXPECT_EQ(Get<IProgressionManager>().GlobalLevelID(), 1);
}

TEST_F(SagaTest, AFinishedDistrictPaysItsRewardAndLeadsToTheNext) {
    using States = std::vector<std::string>;
    StartAfter(12);
    UpgradeUntil(3);
    StayAway(800);
    SaveCapture("city");
    // Upgrades are bought from the first building on, so the one left over belongs to building 3,
    // which is tapped below.
    UpgradeUntil(1);
    const int gems = Held("Gem");
    Tap(WidgetOf(3));
    TakeReward("biome-reward");

    WaitFor("SagaTransitionWindow");
    // The reward has landed on its counters before the curtain covers them.
    EXPECT_FALSE(Get<Core::Items::ItemsTransactionFly>().IsFlying());
    EXPECT_EQ(Held("Gem"), gems + 30);
    RunFor(1);
    SaveCapture("biome-transition");
    WaitFor("MapWindow");
    // The map opens with the finished district still active, and marks it completed only when the
    // next one comes in.
    EXPECT_EQ(IslandStates(), (States{"Active", "Closed", "Closed", "Closed"}));
    EXPECT_EQ(TextOf("MapWindow/Bar/Label"), "8/8");
    WaitFor("OldTown");
    EXPECT_EQ(IslandStates(), (States{"Completed", "Active", "Closed", "Closed"}));
    RunFor(1);
    SaveCapture("world-map");

    // Element 1 is the district that has just become active; tapping it closes the map.
    Tap(Find<MapWindow>("MapWindow").Elements()[1]->Owner());
    Settle();
    ASSERT_FALSE(TryFind("MapWindow"));
    EXPECT_EQ(TextOf("PlayButton/Value"), "150");
    EXPECT_EQ(TextOf("BiomeProgress/Name"), "Old Town");
    EXPECT_EQ(Get<PawnshopManager>().Maximum(), 800);

    // The new pawnshop was built behind the map, and answers all the same.
    Tap(ScreenPointOf(Find("Pawnshop1")) + Vec2(0, 120));
    WaitFor("TextTooltip");
    RunFor(0.5);
    SaveCapture("city-old-town");
}

TEST_F(SagaTest, ADistrictThatChangedSettingsHaveFinishedLeadsToTheNext) {
    // As if every building had once had more states than it has now, and the player had bought them all.
    for (const auto& building : Record<SagaProfile>().GetBiome("Harbour", 0).Buildings()) {
        // Nine is more than the two upgrades a building has now, so every building is stored past
        // its end.
        for (int upgrade = 0; upgrade < 9; ++upgrade) {
            building->Upgrade();
        }
    }
    const int gems = Held("Gem");
    // No upgrade is bought here: the start itself must notice the finished district and bring up
    // its reward.
    StartAfter(12);
    TakeReward();
    WaitFor("OldTown");
    EXPECT_EQ(Record<SagaProfile>().BiomeIndex(), 1);
    EXPECT_EQ(Held("Gem"), gems + 30);
}

TEST_F(SagaTest, AStoredBiomeOutsideTheSagaIsBroughtWithinIt) {
    // With four districts, -7 is brought up to 0 and 9 down to 3, and the corrected index is
    // written back to the record.
    for (const auto& [stored, current] : {std::pair(-7, 0), {9, 3}}) {
        Record<SagaProfile>().SetBiomeIndex(stored);
        Reboot();
        EXPECT_EQ(Record<SagaProfile>().BiomeIndex(), current) << stored;
        EXPECT_EQ(GetSaga().Biome()->ID(), Get<SagaSettings>().Biomes.at(current)->ID()) << stored;
    }
}

TEST_F(SagaTest, ClosingTheMapAtOnceStillBringsTheNewDistrict) {
    StartAfter(12);
    GetSaga().SwitchBiome(2);
    TakeReward();
    WaitFor("MapWindow");
    WaitForInput();
    // Hides the map directly as soon as input is possible, without waiting for the new district to
    // arrive.
    Get<UI::WindowManager>().Hide<MapWindow>();
    WaitFor("Oasis");
    RunFor(1.5);
    Use("BiomeProgress/Gift");
    EXPECT_TRUE(TryFind("RewardTooltipContent"));
    SaveCapture("city-oasis");
}

TEST_F(SagaTest, TheLastDistrictStaysAndIsMarkedAsDone) {
    // Index 3 is the last of the four districts.
    Record<SagaProfile>().SetBiomeIndex(3);
    StartAfter(50);
    UpgradeUntil(2);
    SaveCapture("city-peaks");
    EXPECT_LE(Rendering::Current().Measure().DrawCalls, 40);
    UpgradeUntil(0);
    TakeReward();
    WaitFor("MapWindow");
    EXPECT_EQ(IslandStates(), std::vector<std::string>(4, "Completed"));
    RunFor(1);
    Use("MapWindow/Close");
    // There is no next district, so the index stays where it is although the reward was paid.
    EXPECT_EQ(Record<SagaProfile>().BiomeIndex(), 3);
    EXPECT_TRUE(TryFind("Castle3") && !TryFind("UpgradeWidget") && !TryFind("BiomeProgress/Gift"));
}

/// Once `_appended`, each start finds a fifth district in the settings, after the last.
class LongerSagaTest : public SagaTest {
protected:
    void BeforeFirstFrame() override {
        if (_appended) {
            // Held, so that the map loads it as changed here.
            _settings = Assets::Load<SagaSettings>("settings/saga/SagaSettings");
            // Uses the first district's settings again as the fifth, at index 4.
            _settings->Biomes.push_back(_settings->Biomes.front());
        }
    }

    // Off for the first starts, so that the player can finish the saga while it still has four
    // districts.
    bool _appended = false;
    std::shared_ptr<SagaSettings> _settings;
};

TEST_F(LongerSagaTest, ADistrictAddedAfterTheLastWasFinishedFollowsItWithoutPayingItAgain) {
    Record<SagaProfile>().SetBiomeIndex(3);
    StartAfter(50);
    UpgradeUntil(0);
    TakeReward();
    Use("MapWindow/Close");
    // Read after the last district's reward was taken, so any further gems would be a second
    // payment.
    const int gems = Held("Gem");

    _appended = true;
    // Neither now, nor from a stored reward at the next start.
    for (int run = 0; run < 2; ++run) {
        Reboot();
        // Gives an unwanted reward screen time to appear before its absence is checked.
        RunFor(3);
        EXPECT_EQ(Record<SagaProfile>().BiomeIndex(), 4);
        EXPECT_EQ(GetSaga().Biome()->UpgradeProgress(), 0);
        EXPECT_FALSE(TryFind("RewardScreen"));
        EXPECT_TRUE(Record<Rewards::RewardProfile>().Records().empty());
        EXPECT_EQ(Held("Gem"), gems);
    }
}

TEST_F(SagaTest, ADistrictsRewardIsStoredBeforeItsSequenceStarts) {
    const int gems = Held("Gem");
    // A queue that refuses the sequence, as it does while the state changes.
    Get<IActionQueueExecutor>().Terminate();
    // The index is brought up to 0 and the district's reward is stored, although the refused
    // sequence cannot show it. The next start finds it and shows the screen.
    GetSaga().SwitchBiome(-7);
    EXPECT_EQ(Record<SagaProfile>().BiomeIndex(), 0);
    Reboot();
    WaitFor("RewardScreen");
    EXPECT_EQ(TextOf("RewardScreen/Notice"), "The district is as good as new!");
    TakeReward();
    Settle();
    EXPECT_EQ(Held("Gem"), gems + 30);
}

TEST_F(SagaTest, ACancelledMoveGivesTheInputBack) {
    // The move is started but not awaited, so that it can be cut off halfway.
    const Task<> move = Get<SagaViewManager>().EnterCoreFlow();
    Step(5);
    Get<SagaViewManager>().Dispose();
    // Returns only once input is possible again, so a lock left behind by the cancelled move would
    // show here.
    WaitForInput();
    EXPECT_EQ(move.Status(), TaskStatus::Cancelled);
}

TEST_F(SagaTest, TheWidgetsStayOverTheirBuildingsOnAnyScreen) {
    StartAfter(12);
    // One narrow and one wide screen of the same height.
    for (const Vec2i& size : {Vec2i(411, 960), Vec2i(720, 960)}) {
        Platform::Current().Screen.Size = size;
        Settle();
        const Vec2 plot = ScreenPointOf(Find("Cafe1/Widget"));
        // The widget may stray less than one unit on screen from the spot marked on its building.
        EXPECT_LT(glm::distance(ScreenPointOf(WidgetOf(1)), plot), 1);
        EXPECT_LT(plot.x, 0.8f * static_cast<float>(size.x));
        SaveCapture(fmt::format("city-{}", size.x));
        Use("AuctionTab");
        SaveCapture(fmt::format("auction-{}", size.x));
        Use("HomeTab");
    }
}

TEST_F(SagaTest, TheRoadRunsJustAboveThePlayButtonOnAnyScreenAndOverABanner) {
    // From the sixteenth level on, a banner lifts the controls.
    for (const int levels : {12, 20}) {
        StartAfter(levels);
        for (const Vec2i& size : {Vec2i(540, 960), Vec2i(411, 960), Vec2i(720, 960)}) {
            Platform::Current().Screen.Size = size;
            Settle();
            // The gap runs from the button's top edge up to the truck, which marks the road. On a
            // height of 960 it must stay above 0 and below 76.8.
            const float gap = ScreenPointOf(Find("Truck")).y - ScreenRectOf(Find("PlayButton").GetRect()).Max().y;
            EXPECT_GT(gap, 0) << levels << " " << size.x;
            EXPECT_LT(gap, 0.08F * static_cast<float>(size.y)) << levels << " " << size.x;
        }
    }
}

TEST_F(SagaTest, WhatTheTutorialsPointAtIsAnchored) {
    StartAfter(1);
    for (const auto& [id, entity] : {std::pair("play_button", "PlayButton"),
                                     {"tutorial_play_button", "PlayButton/Hand"},
                                     {"collect_button", "CollectButton"},
                                     {"collect_tutorial_button", "CollectButton/Hand"},
                                     {"pawnshop_tutorial", "Plot0"},
                                     {"switch_home_button", "HomeTab"}}) {
        // Compares addresses, so the anchor must be this very entity and not another of the same
        // name.
        EXPECT_EQ(UI::AnchorManager::GetAnchor(id), &Find(entity)) << id;
    }
    EXPECT_EQ(UI::AnchorManager::GetAnchor("1_building_widget"), &WidgetOf(1));
    Use("BiomeProgress/Map");
    // Checked last, because this anchor belongs to the map window, which has to be open.
    EXPECT_EQ(UI::AnchorManager::GetAnchor("map_active_biome"), &Find("MapWindow/Hand"));
}

TEST_F(SagaTest, EveryPawnshopEarnsThePlayPriceWithinFiveMinutes) {
    const SagaSettings& settings = Get<SagaSettings>();
    for (const auto& biome : settings.Biomes) {
        // The time to fill the pawnshop, scaled by the share of it that one play costs: 1200
        // seconds, a price of 100 and a value of 500 give 240 seconds.
        const auto secondsToEarnAPlay =
            settings.ChargeTime * biome->Config.PlayPrice->Amount() / biome->Config.PawnshopValue;
        EXPECT_LE(secondsToEarnAPlay, 300) << biome->ID();
    }
}

} // namespace

} // namespace Game
