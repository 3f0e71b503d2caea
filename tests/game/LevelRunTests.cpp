/*
 * Plays whole levels through the real gameplay services and checks the clock, rewards,
 * progression, windows, boosters and reports. The fixture builds on a level player that enters a
 * board, finds points on it and waits for it to settle, while small helpers string together the
 * taps for losing, reviving, retrying and aiming a booster. Tests enter a level first, then act,
 * then let time run before they check, since windows and block moves need frames to finish. Boards
 * are drawn as rows of characters, with a second string that gives blocks features such as locks,
 * ice or bombs.
 */
#include "board/Game.CoreKernel.Tintrove/ViewManager.h"
#include "economy/Core.Items/ItemConfig.h"
#include "economy/Core.Items/ItemManager.h"
#include "economy/Core.Rewards/Reward.h"
#include "engine/physics/Body.h"
#include "engine/scene/Template.h"
#include "engine/text/Label.h"
#include "interfaces/Core.Interface.Admin/IAdminController.h"
#include "interfaces/Core.Interface.Analytics/IAnalytics.h"
#include "interfaces/Core.Interface.Profile/StorageProfile.h"
#include "interfaces/Game.Interface.Gateway/IGameStateGateway.h"
#include "interfaces/Game.Interface.Settings/SettingsEvent.h"
#include "kernel/Game.CoreKernel.Gameplay/GameplayTracker.h"
#include "kernel/Game.CoreKernel.Gameplay/SelectionManager.h"
#include "kernel/Game.CoreKernel.Gameplay/TintroveCoreProfile.h"
#include "kernel/Game.CoreKernel.Tintrove/Config/GameplayConfig.h"
#include "kernel/Game.CoreKernel.Tintrove/Tricks/TrickModels.h"
#include "meta/Game.Progression/ProgressionProfile.h"
#include "tests/kit/game/LevelPlayer.h"
#include "ui/Core.Localization/LocalizationModule.h"
#include "ui/Core.UI/Controls/ProgressBar.h"
#include "ui/Core.UI/Modules/UIModule.h"
#include "ui/Core.UI/Veils/UITutorialLocker.h"
#include "ui/Core.UI/Widgets/Widget.h"

namespace Game::CoreKernel::TintroveCore {

namespace {

using Consumes::ResultType;
using Settings::SettingsEvent;
using testing::Pair;

// The accessors look their object up on each call because a retry or an admin skip replaces the
// running GameplayManager, so a reference kept across one of those would point at the old run.
class LevelRunTest : public Kit::GameTest {
protected:
    GameplayManager& Run() { return Get<GameplayManager>(); }
    LevelModel& Level() { return _player.Level(); }
    Progression::IProgressionManager& Progress() { return Get<Progression::IProgressionManager>(); }
    // Looks in the current layer only, so after a layer switch the same letter can stand for a
    // different block.
    bool Has(char block) { return Level().Layer().HasBlock(block); }
    void Send(std::string_view type) { Get<EventDispatcher>().Dispatch(SettingsEvent(type)); }
    // Reads the reward that is still waiting to be paid out, not the player's balance. Require
    // fails the test when no reward is pending.
    int DeferredCoins() {
        return Require(Progress().DeferredReward()).Get<Items::ConsumablePack>(Get<Items::ItemConfig>().Soft)->Amount();
    }

    /// Presses and holds, which starts the clock.
    void Hold(int block) {
        // A point taken while blocks still move would be out of date by the time of the press, so
        // the board settles first. The finger stays down until the caller releases it.
        _player.WaitUntilStill();
        Press(_player.PointOf(block));
        Step(2);
    }

    // Waiting for the path is not enough for the windows tapped here, so three more seconds pass
    // between its appearing and the tap.
    void TapWhenReady(std::string_view path) {
        WaitFor(path);
        RunFor(3);
        Tap(path);
    }

    /// The first tap is for the appraiser, who explains it.
    void TakeFreeRevive() {
        TapWhenReady("LoseWindow");
        TapWhenReady("LoseWindow/Revive");
        WaitUntil([&] { return !TryFind("LoseWindow"); });
    }

    // The clock stands until the first touch, so it is started by hand. Setting 0.01 rather than 0
    // leaves the last step to the clock itself, and the loss comes about through its normal
    // running out.
    void RunOutOfTime() {
        Run().StartTimer();
        Level().SetTime(0.01f);
        WaitFor("LoseWindow");
    }

    /// Loses, passes on the lose window's offer, and retries in a new run.
    void LoseAndRetry() {
        RunOutOfTime();
        TapWhenReady("LoseWindow/Close");
        // The game is already in the Core state when the retry is tapped, so waiting for the state
        // alone could end at once on the old run. The reference turns false when that run is gone,
        // and only then is the state worth waiting for.
        const Ref<GameplayManager> first = Run();
        TapWhenReady("RetryWindow/Retry");
        WaitUntil([&] { return !first; });
        WaitForState(GameStates::Core);
    }

    /// Loses, and turns both the revive and the retry down.
    void LoseAndLeave() {
        RunOutOfTime();
        TapWhenReady("LoseWindow/Close");
        TapWhenReady("RetryWindow/Close");
    }

    // Builds the item's settings path from its short name: "Hammer" becomes settings/items/Hammer.
    static Items::ItemReference Booster(std::string_view name) {
        return Items::ItemReference(fmt::format("settings/items/{}", name));
    }

    /// Gives the player one more, and opens its confirmation.
    Task<Consumes::ItemConsumeResult> Aim(std::string_view name) {
        Get<Items::ItemManager>().Apply({Items::Consumable(Booster(name), 1), "test"});
        _player.WaitUntilStill();
        // Counted after the gift and before the use, so a cancelled use later gives 0 and a spent
        // one gives 1.
        _boostersBefore = Get<Items::ItemManager>().GetAmount(Booster(name));
        // The task stays open until the test confirms, picks a target or cancels, so it is handed
        // back for the caller to await. The 0.6 seconds let the window open first.
        auto use = Run().TryApplyItem(Booster(name));
        RunFor(0.6);
        return use;
    }

    // Means something only after Aim with the same name, since one count is kept for whichever
    // booster was aimed last. With 3 held after the gift and 2 after the use, it returns 1.
    int Spent(std::string_view name) { return _boostersBefore - Get<Items::ItemManager>().GetAmount(Booster(name)); }

    Kit::LevelPlayer _player{*this};
    int _boostersBefore = 0;
};

// The shared board: A has a clear row to the exit at its right end, while B and C share a row,
// with C in the way of B.
const std::vector<std::string> Room = {"      ", " A...0", " .... ", " B..C ", " .... ", "      "};

TEST_F(LevelRunTest, EveryMechanicIsPlayedThroughTwoLayers) {
    _player.Enter({{{"       ", " A...E0", " B.#.. ", " C..D.*", "       "}, "A:key B:lock C1:freeze2 D:bomb50"},
                   {{"       ", " AB...0", " .C... ", " ...$. ", "       "}, "A:gum B:gum C:gum"}});
    // Both layers exist from the start, and no third is made for a level that defines two.
    EXPECT_TRUE(TryFind("Layer2"));
    EXPECT_FALSE(TryFind("Layer3"));
    _player.PlayToEnd();
    WaitFor("WinWindow");
    EXPECT_EQ(DeferredCoins(), 1600);
    EXPECT_EQ(Progress().GlobalLevelID(), 0) << "A test run moved progression on";
}

TEST_F(LevelRunTest, TheThirdLevelIsReportedAsTheThirdFromItsStartToItsWin) {
    Get<Analytics::IAnalytics>().SetVerbose(true);
    // Two wins before entering move progression to the third level, which is the one Enter without
    // a board then plays.
    Progress().LevelWin();
    Progress().LevelWin();
    _player.Enter();
    EXPECT_TRUE(Logged().Has("event_name:level_start param_str_a:hud "));
    EXPECT_TRUE(Logged().Has("event_name:start_funnel param_a:14 ")) << "LevelStarted3";
    _player.PlayToEnd();
    WaitFor("WinWindow");
    EXPECT_TRUE(Logged().Has("event_name:start_funnel param_a:17 ")) << "LevelFinished3";
    // The time left is reported in whole seconds, hence the truncation: 12.7 is logged as 12. The
    // doubled braces print as a plain {}.
    EXPECT_TRUE(Logged().Has(fmt::format("event_name:level_win param_a:{} param_b:{} param_c:160 param_str_a:{{}} ",
                                         Level().GetLevelData().Time, std::trunc(Level().Time()))));
    EXPECT_TRUE(Logged().Has("event_name:item_got param_a:160 param_b:1160 param_str_b:soft param_str_c:level_win "));
}

TEST_F(LevelRunTest, ABlockStopsAtWhatIsInItsWayAndAHeldOneCannotBePicked) {
    _player.Enter({{Room, "C:freeze2"}});
    Hold('B');
    MoveTo(_player.PointOf(Tile{4, -1}));
    RunFor(0.5);
    Release();
    // C stands three columns right of B. Dragged towards x 4, B stops in the column next to C: x
    // 0, with C at x 1.
    EXPECT_EQ(Level().Layer().TryGetBlock('B')->Position(), (Tile{0, -1}));

    Hold('C');
    // The ice on C keeps the press from selecting it, though the finger is down on it.
    EXPECT_FALSE(Get<SelectionManager>().Selected());
    Release();

    // The lowest part of a cell shows the top of the block below it.
    Press(Lerp(_player.PointOf('B'), _player.PointOf(Tile{0, 0}), 0.6f));
    EXPECT_EQ(Get<SelectionManager>().Selected(), Level().Layer().TryGetBlock('B'));
}

TEST_F(LevelRunTest, TheClockRunsFromTheFirstTouchAndStandsForWindowsAndFreezes) {
    _player.Enter({{Room, "B:bomb40"}}, 45);
    const auto secondsLostIn = [&](double seconds) {
        const float before = Level().Time();
        RunFor(seconds);
        return before - Level().Time();
    };
    // Nobody has touched the board yet, so a whole second costs nothing.
    EXPECT_EQ(secondsLostIn(1), 0);
    Hold('C');
    Release();
    EXPECT_NEAR(secondsLostIn(1), 1, 0.02);

    // Open windows are counted: two opens and one close leave one open, so the clock must still
    // stand. Only the second close lets it go on.
    Send(SettingsEvent::OPEN);
    Send(SettingsEvent::OPEN);
    Send(SettingsEvent::CLOSE);
    EXPECT_EQ(secondsLostIn(1), 0);
    Send(SettingsEvent::CLOSE);

    const auto use = Aim("Timer");
    Tap("Confirm");
    EXPECT_EQ(Await(use).Result, ResultType::Success);
    // The freeze lasts about ten seconds: nothing is lost in the first 9, and of the next 3 one is
    // still frozen and two are lost.
    EXPECT_NEAR(secondsLostIn(9), 0, 0.02);
    EXPECT_TRUE(TryFind("Frost"));
    EXPECT_NEAR(secondsLostIn(3), 2, 0.1);
    EXPECT_FALSE(TryFind("Frost"));
    // The bomb began at 40 on a clock of 45 and stops whenever the clock does, so it stays 5
    // behind through the windows and the freeze.
    EXPECT_NEAR(Level().Layer().GetFeatures<IFeatureTimer>().at(0)->Remaining(), Level().Time() - 5, 0.01);
}

/// However the first block leaves the board, it is paid for on the coin bar at once, and its move starts the clock.
TEST_F(LevelRunTest, TheFirstBlockOutCountsAndStartsTheClockHoweverItLeaves) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        std::function<void()> move;
    };
    // A stands right beside its exit here, so a tap without any drag is enough to let it out.
    const std::vector<std::string> besideItsExit = {"      ", " ...A0", " .... ", " B..C ", " .... ", "      "};
    const std::vector<Case> cases = {
        {"pressed where it stands at its exit", besideItsExit, [&] { Tap(_player.PointOf('A')); }},
        {"flung out in one frame", Room,
         [&] {
             Press(_player.PointOf('A'));
             // Without a step count the finger jumps past the exit at once, while the next case
             // spreads the same way over 30 steps. The two reach the exit check differently and
             // must end alike.
             MoveTo(_player.PointOf(Tile{6, 1}));
             RunFor(0.5);
             Release();
         }},
        {"dragged cell by cell", Room,
         [&] {
             Press(_player.PointOf('A'));
             MoveTo(_player.PointOf(Tile{6, 1}), 30);
             Release();
         }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // Every case enters afresh, which puts A back and sets the clock to 45 again.
        _player.Enter({{each.rows, ""}}, 45);
        _player.WaitUntilStill();
        each.move();
        RunFor(1);
        EXPECT_FALSE(Has('A'));
        EXPECT_TRUE(Run().TimerStarted());
        EXPECT_LT(Level().Time(), 45);
        const float progress = Level().CalculateProgress().Value;
        EXPECT_GT(progress, 0);
        // The bar on screen must show the progress the model computes, and have caught up with it
        // within the second that has passed.
        EXPECT_NEAR(Find("CoreHUD/Progress").GetComponent<UI::ProgressBar>()->Value(), progress, 1e-4);
    }

    // After a layer switch, and after a revive, the clock stands until a move starts it again, the same way.
    _player.Enter({{{"      ", " ...A0", " .... ", " .... ", " .... ", "      "}, ""},
                   {{"      ", " ...A0", " .... ", " B..D0", " .... ", "      "}, ""}},
                  45);
    const auto tapOutOnAStandingClock = [&](char block) {
        _player.WaitUntilStill();
        // Checked before the tap, or a clock that had never stopped would pass the check after it
        // too.
        EXPECT_FALSE(Run().TimerStarted());
        Tap(_player.PointOf(block));
        RunFor(0.5);
        EXPECT_FALSE(Has(block));
        EXPECT_TRUE(Run().TimerStarted());
    };
    _player.WaitUntilStill();
    Tap(_player.PointOf('A'));
    // The A tapped next belongs to the second layer, so the switch has to be over first.
    WaitUntil([&] { return Level().LayerIndex() == 1; });
    tapOutOnAStandingClock('A');
    RunOutOfTime();
    TakeFreeRevive();
    tapOutOnAStandingClock('D');
}

TEST_F(LevelRunTest, ALossOffersAFreeReviveThenAFreeRetryAndLeavingCountsAsAWin) {
    Get<Analytics::IAnalytics>().SetVerbose(true);
    _player.Enter();
    RunOutOfTime();
    TakeFreeRevive();
    EXPECT_FALSE(Logged().Has("event_name:level_lose")) << "A revive is no loss";
    EXPECT_EQ(Level().Time(), float(Level().Config().ExtraTime()));
    EXPECT_FALSE(Run().TimerStarted());
    // The revive bought in this run shows up as mb_1. The report after the retry further down has
    // an empty {} instead, as the new run starts without it.
    EXPECT_THAT(Get<GameplayTracker>().GetTrackLoseParams(0, 10, "time"),
                testing::ElementsAre(Pair("param_a", "1"), Pair("param_b", "10"),
                                     Pair("param_str_a", R"({"mb_1":"1"})"), Pair("param_str_b", "time")));

    LoseAndRetry();
    // Retrying neither wins nor skips the level. It is leaving, below, that moves the ID from 0 to
    // 1.
    EXPECT_EQ(Progress().GlobalLevelID(), 0);
    EXPECT_FALSE(Record<StorageProfile>().Has(GameplayManager::NotWinKey));

    LoseAndLeave();
    EXPECT_EQ(DeferredCoins(), 10);
    EXPECT_TRUE(Logged().Has("event_name:level_lose param_a:1 param_b:10 param_str_a:{} param_str_b:time "));
    WaitForState(GameStates::Meta);
    EXPECT_EQ(Progress().GlobalLevelID(), 1);
    EXPECT_TRUE(Record<StorageProfile>().GetBool(GameplayManager::LoseKey));
}

TEST_F(LevelRunTest, TheCoinsShowInTheLevelOnlyWhileAWindowCallsThemUp) {
    // The hammer is unlocked by then, and without one its button sells it.
    Record<Progression::ProgressionProfile>().SetLevelGlobalID(4);
    Items::ItemManager& items = Get<Items::ItemManager>();
    // Applying the negative of the amount held brings the stock to exactly zero, whatever the
    // profile started with.
    items.Apply({Items::Consumable(Booster("Hammer"), -items.GetAmount(Booster("Hammer"))), "test"});
    _player.Enter({{Room}});
    const UI::Widget& coins = Find<UI::Widget>("Top/Coins");
    const UI::Widget& gems = Find<UI::Widget>("Top/Gems");
    EXPECT_EQ(coins.State(), UI::WidgetState::Hidden);

    Tap("HammerButton");
    WaitFor("BuyTrickWindow");
    WaitForInput();
    // The buy window lifts only part of the coin widget to the front, while the bank, below, shows
    // it in full.
    EXPECT_EQ(coins.State(), UI::WidgetState::ForegroundPart);
    PressKey(Key::Escape);
    WaitUntil([&] { return !TryFind("BuyTrickWindow"); });
    EXPECT_EQ(coins.State(), UI::WidgetState::Hidden);

    Tap("Top/Gems");
    WaitFor("BankWindow");
    WaitForInput();
    EXPECT_EQ(coins.State(), UI::WidgetState::ForegroundFull);
    Tap("BankWindow/Close");
    WaitUntil([&] { return !TryFind("BankWindow"); });
    EXPECT_EQ(coins.State(), UI::WidgetState::Hidden);

    RunOutOfTime();
    EXPECT_EQ(gems.State(), UI::WidgetState::ForegroundPart);
    TakeFreeRevive();
    RunFor(0.5);
    EXPECT_EQ(coins.State(), UI::WidgetState::Hidden);
    // Coins go back to hidden after the window, but gems return to their place behind, as they are
    // shown during play.
    EXPECT_EQ(gems.State(), UI::WidgetState::BackgroundFull);
}

// The appraiser's first word on running out of time fits every board, also one that holds no safe and so no find.
TEST_F(LevelRunTest, TheFirstTimeOutsWordsPromiseNoFindOnABoardWithoutASafe) {
    _player.Enter({{Room}});
    RunOutOfTime();
    WaitUntil([] {
        // The words may not exist yet or may still carry another key, so both are checked on every
        // frame until the time-out hint is up.
        const Entity* words = TryFind("LoseWindow/Words");
        return words && words->GetComponent<Localization::LocalizationModule>()->Key() == "results.hint.time";
    });
    const std::string said = Find<Label>("LoseWindow/Words").Text();
    // Tests the text as the player reads it, after localisation, since the key alone would not
    // show a promise in the wording.
    for (const char* promise : {"find", "safe", "treasure"}) {
        EXPECT_THAT(said, testing::Not(testing::HasSubstr(promise))) << said;
    }
}

TEST_F(LevelRunTest, ALostTestRunIsRetriedAsItWasAndNeverMovesProgressionOn) {
    // Marks the free revive as used before the first loss, so this run is lost without it.
    Record<TintroveCoreProfile>().SetLoseFreeRevived(true);
    _player.Enter({{Room}});
    LoseAndRetry();
    // A is back in the retried run, so the retry loaded the test board again and not a campaign
    // level.
    EXPECT_TRUE(Has('A'));

    LoseAndLeave();
    WaitForState(GameStates::Meta);
    // The same steps on a campaign level count as a win, but a board handed in by a test leaves
    // progression at 0.
    EXPECT_EQ(Progress().GlobalLevelID(), 0);
}

TEST_F(LevelRunTest, LeavingThroughTheSettingsPaysForWhatIsClearedAndCountsAsAWin) {
    Get<Analytics::IAnalytics>().SetVerbose(true);
    _player.Enter({{Room}});
    // One solver move clears something to be paid for while the level stays unfinished.
    _player.Play(LevelCheck::Solve(Level()).Moves.at(0));
    Send(SettingsEvent::EXIT);
    WaitFor("WinWindow");
    // The report below says 500, which is 67 more than the 433 paid here.
    EXPECT_EQ(DeferredCoins(), 433);
    // The report counts the bonus for failing too, which leaving does not pay.
    EXPECT_TRUE(Logged().Has("event_name:level_lose param_a:1 param_b:500 param_str_a:{} param_str_b:exit "));
    _player.LeaveWinWindow();
    EXPECT_EQ(Progress().GlobalLevelID(), 0) << "A test run moved progression on";

    // A level of the campaign that is left counts as won.
    _player.Enter();
    Send(SettingsEvent::EXIT);
    _player.LeaveWinWindow();
    EXPECT_EQ(Progress().GlobalLevelID(), 1);
}

TEST_F(LevelRunTest, ALevelThatFailsToLoadSaysSoAndCanBeLeft) {
    // The expected error is announced before the load that raises it, as the load happens within
    // the awaited call.
    ExpectError("There is no level group 'lost'");
    Await(Get<IGameStateGateway>().EnterCore(0, "lost", 100, "test"));
    Send(SettingsEvent::EXIT);
    WaitForState(GameStates::Meta);

    ExpectError("Two blocks of a layer have the id 0");
    // Neither block names an ID, so both fall back to 0 and collide.
    const std::string twins = R"({"_layers":[{"Blocks":[{"__type":"BlockData"},{"__type":"BlockData"}]}]})";
    Await(Get<IGameStateGateway>().EnterCore("", "", twins, "test"));
    // A tap on the level that failed to load must do no harm, and the exit must still work after
    // it.
    Tap(Vec2(270, 480));
    Send(SettingsEvent::EXIT);
    WaitForState(GameStates::Meta);
    // Leaving a level that never loaded does not count as a win, unlike leaving one that was being
    // played.
    EXPECT_EQ(Progress().GlobalLevelID(), 0);
}

TEST_F(LevelRunTest, TheEntryPriceStandsOnTheBarWhereTheTakingsWouldPayIt) {
    // Also where it costs nothing, and so is paid back at once.
    _player.Enter(0);
    Entity& marker = Find("CoreHUD/Threshold");
    const Rect bar = Require(marker.Parent()).GetRect().LocalRect();
    EXPECT_EQ(Find<Label>("CoreHUD/Threshold/Spend").Text(), "0");
    // The marker sits at the bar's left edge plus its width divided by the multiplier: with a
    // multiplier of 4 it would stand a quarter of the way along.
    EXPECT_FLOAT_EQ(marker.GetRect().AnchoredPosition().x,
                    bar.x + bar.width / Level().Config().FinalRewardSpendMultiplier());
}

TEST_F(LevelRunTest, BombsThatTakeTheHeldBlockAndTheLayerLeaveTheNextLayerPlayable) {
    const std::vector<std::string> rows = {"      ", " A..B ", " ....0", "      "};
    _player.Enter({{rows, "A:bomb1 B:bomb1"}, {rows}, {rows}});
    Hold('A');
    // Both bombs go off while A is under the finger, so the layer is finished with a block still
    // held and the release comes after it.
    WaitUntil([&] { return Level().Layer().IsCompleted(); });
    Release();
    WaitUntil([&] { return Level().LayerIndex() == 1; });
    // Three more seconds give a late event from the first layer the chance to skip the second. The
    // third layer is there so that such a skip would show as index 2.
    RunFor(3);
    ASSERT_EQ(Level().LayerIndex(), 1);
    _player.PlayToEnd();
}

TEST_F(LevelRunTest, ABombThatClearsTheLevelOnTheLastTickWinsIt) {
    // Bomb and clock both start at 1 and run out together, and clearing the last block has to
    // count before the loss does.
    _player.Enter({{{"    ", " A. ", "    "}, "A:bomb1"}}, 1);
    Hold('A');
    Release();
    WaitFor("WinWindow");
    EXPECT_FALSE(Record<TintroveCoreProfile>().LoseFreeRevived());
}

TEST_F(LevelRunTest, ABlockHeldWhenTimeRunsOutIsDroppedBeforeTheNextTouch) {
    _player.Enter({{Room}});
    Hold('B');
    RunOutOfTime();
    // The finger lifts while the lose window is up, so B must not still be selected when the next
    // press comes.
    Release();
    TakeFreeRevive();
    Hold('C');
    EXPECT_EQ(Get<SelectionManager>().Selected(), Level().Layer().TryGetBlock('C'));
}

TEST_F(LevelRunTest, WhatIsLeftOfAGluedChainComesToRestWhenItsHeldEndLeaves) {
    _player.Enter({{{"       ", " ABC..0", " ..... ", "       "}, "A:gum B:gum C:gum"}});
    Hold('C');
    MoveTo(_player.PointOf(Tile{2, 0}));
    // Only C reaches the exit. A and B, glued behind it, stay on the board, and the finger is kept
    // down for the second in which they must settle.
    WaitUntil([&] { return !Has('C'); });
    RunFor(1);
    Release();
    for (const auto& [id, block] : Level().Layer().Blocks()) {
        // The view must stand on the tile that the model gives the block, or the picture and the
        // rules would disagree about where it is.
        const Vec2 shown = Get<ViewManager>().TryGetBlockView(*block).Own->Position();
        EXPECT_LT(glm::distance(shown, Level().GetLayout().TileToPixel(block->Position())), 0.01f) << char(id);
    }
    // A body left moving after the drag could still drift, so each one under the level view must
    // be static again.
    for (const auto& body : Get<ViewManager>().GetLevelView().Owner().GetComponentsInChildren<Body>()) {
        EXPECT_EQ(body->Type(), BodyType::Static) << body->Owner().Name();
    }
    _player.PlayToEnd();
}

TEST_F(LevelRunTest, ABoosterIsSpentOnlyOnATargetThatItCanTake) {
    // Tall enough for the bottom row to lie under the veil of the clock's window, beside its frame.
    std::vector<std::string> rows(14, " ..... ");
    rows.front() = rows.back() = "       ";
    rows[1] = " AB.C. ";
    rows[12] = " D.E.$ ";
    _player.Enter({{rows, "A:lock B:freeze9 C1:key D2"}});
    // The order matters: B has to survive the refused magnet before the hammer takes it, and E has
    // to be there for the tap beside the clock's window before the magnet removes it.
    const struct {
        const char* Booster;
        char Target;
        ResultType Result;
    } uses[] = {
        {"Hammer", 'A', ResultType::Cancel}, {"Hammer", '$', ResultType::Cancel},  {"Magnet", 'B', ResultType::Cancel},
        {"Timer", 'E', ResultType::Cancel},  {"Hammer", 'B', ResultType::Success}, {"Magnet", 'E', ResultType::Success},
    };
    for (const auto& [booster, target, result] : uses) {
        SCOPED_TRACE(fmt::format("{} on {}", booster, target));
        const auto use = Aim(booster);
        // A second use while one is being aimed is turned down at once with None and does not
        // disturb the first.
        EXPECT_EQ(Await(Run().TryApplyItem(Booster(booster))).Result, ResultType::None);
        Tap(_player.PointOf(target));
        EXPECT_EQ(Await(use).Result, result);
        // The comparison turns the result into a number: exactly 1 spent on success and 0 on a
        // cancel.
        EXPECT_EQ(Spent(booster), result == ResultType::Success);
        EXPECT_EQ(Has(target), result != ResultType::Success);
        // The next booster can be aimed only once the board is back in its ordinary state.
        WaitUntil([&] { return Run().State() == GameplayState::Ordinary; });
    }

    // While a tutorial holds the window open, the veil takes the tap and the clock's booster waits for its button.
    Get<UI::UITutorialLocker>().SetLock();
    const auto use = Aim("Timer");
    // D lies under the veil, where a tap beside the frame cancelled the same booster in the table
    // above. With the lock set it must do nothing.
    Tap(_player.PointOf('D'));
    RunFor(0.5);
    EXPECT_FALSE(use.IsDone());
    EXPECT_EQ(Spent("Timer"), 0);
    Get<UI::UITutorialLocker>().Unlock();
    Tap("Confirm");
    EXPECT_EQ(Await(use).Result, ResultType::Success);
    _player.WaitUntilStill();
    // Each aiming may pause the clock, and after all of them none of those pauses may be left
    // over.
    EXPECT_EQ(Run().TimerPaused(), 0);
}

TEST_F(LevelRunTest, EachBoosterHasOneNameAndOneTrueDescriptionWhereverItIsShown) {
    Record<Progression::ProgressionProfile>().SetLevelGlobalID(40);
    _player.Enter({{Room}});
    const auto module = [](const std::string& path) -> Localization::LocalizationModule& {
        return Find<Localization::LocalizationModule>(path);
    };
    const auto text = [](const std::string& path) { return Find<Label>(path).Text(); };
    int seconds = 0;
    for (const auto& info : Get<GameplayConfig>().TrickInfos()) {
        if (info.TrickItem == Booster("Timer")) {
            seconds = TimerTrickParams::Of(info).Duration();
        }
    }
    // If no entry matched the Timer, seconds would still be 0 and the description would be
    // compared with a meaningless text.
    ASSERT_GT(seconds, 0);
    const auto& texts = Get<Localization::ILocalizationManager>();

    for (const std::string booster : {"Timer", "Hammer", "Magnet"}) {
        SCOPED_TRACE(booster);
        Items::ItemManager& items = Get<Items::ItemManager>();
        // With none in stock, the button opens the buying window instead of starting a use.
        items.Apply({Items::Consumable(Booster(booster), -items.GetAmount(Booster(booster))), "test"});
        _player.WaitUntilStill();
        Tap(booster + "Button");
        WaitFor("BuyTrickWindow");
        WaitForInput();
        // Key and description are copied, because this window is closed before the booster's own
        // window opens for the comparison.
        const std::string nameKey = module("BuyTrickWindow/Title").Key();
        const std::string description = text("BuyTrickWindow/Description");
        PressKey(Key::Escape);
        WaitUntil([&] { return !TryFind("BuyTrickWindow"); });

        const auto use = Aim(booster);
        const std::string window = booster + "Window";
        // The same key, and so the same name in every language.
        EXPECT_EQ(module(window + "/Title").Key(), nameKey);
        EXPECT_EQ(text(window + "/Title"), texts.Localize(nameKey));
        // Only the Timer's description carries a number, so it is checked against the duration in
        // the settings as well as between the two windows.
        if (booster == "Timer") {
            EXPECT_EQ(description, texts.Localize({"tricks.timer.description", seconds}));
            EXPECT_EQ(text(window + "/Words"), description);
        }
        PressKey(Key::Escape);
        EXPECT_EQ(Await(use).Result, ResultType::Cancel);
        WaitUntil([&] { return Run().State() == GameplayState::Ordinary; });
    }
}

TEST_F(LevelRunTest, ATargetThatExplodesUnderTheFingerCostsNothing) {
    _player.Enter({{Room, "B:bomb2"}});
    const auto use = Aim("Hammer");
    Press(_player.PointOf('B'));
    // The bomb on B goes off while the finger is still down, so the release finds no target and
    // the use ends as a cancel.
    WaitUntil([&] { return !Has('B'); });
    Release();
    EXPECT_EQ(Await(use).Result, ResultType::Cancel);
    EXPECT_EQ(Spent("Hammer"), 0);
}

TEST_F(LevelRunTest, ABoosterWhoseWindowIsDestroyedGivesTheBoardBack) {
    _player.Enter({{Room}});
    const auto use = Aim("Hammer");
    // Destroying the window skips its buttons, so the pending use must notice by itself and
    // finish. Playing on to the end then shows that the board takes input again.
    Find("HammerWindow").DestroyImmediately();
    WaitUntil([&] { return use.IsDone(); });
    EXPECT_EQ(Run().State(), GameplayState::Ordinary);
    EXPECT_EQ(Spent("Hammer"), 0);
    _player.PlayToEnd();
}

TEST_F(LevelRunTest, TheAdminControlsSkipALevelAndGoBack) {
    _player.Enter(70);
    const auto press = [&](std::string_view command) {
        Entity& panel = Instantiate(Get<IAdminController>().GetInjection()->Key(), &Find("CanvasOverlay"));
        // The panel is made by hand here, so its module is given its dependencies by hand too,
        // before anything on it is tapped.
        CurrentContainer().InjectInto(Require(panel.GetComponent<UI::UIModule>()));
        const Ref<GameplayManager> before = Run();
        Tap("CoreAdminControl/Toggle");
        Tap(command);
        // The state is Core before and after the skip, so the old run has to be gone before the
        // state says anything about the new one.
        WaitUntil([&] { return !before; });
        WaitForState(GameStates::Core);
    };
    press("CoreAdminControl/Next");
    EXPECT_EQ(Run().LevelID(), 1);
    press("CoreAdminControl/Previous");
    EXPECT_EQ(Run().LevelID(), 0);
    // The entry price of 70 is carried through both replaced runs and is not lost or charged anew.
    EXPECT_EQ(Run().Spend(), 70);
}

} // namespace

} // namespace Game::CoreKernel::TintroveCore
