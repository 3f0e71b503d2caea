/*
 * Plays the boosters and the coin counter inside a running level, with the real windows and the
 * real clock. The tests set up the held items, enter a small drawn board through LevelPlayer, then
 * tap and wait. What they compare is the run's state, the board's blocks and the amounts in the
 * ItemManager. The amounts have to be set before the taps, since they decide whether a button uses
 * a booster or offers to sell one.
 */
#include "engine/scene/Scene.h"
#include "fx/Core.Fly/ProjectileItemView.h"
#include "kernel/Game.CoreKernel.Gameplay/GameplayManager.h"
#include "meta/Game.Progression/ProgressionProfile.h"
#include "tests/economy/EconomyScreenTest.h"
#include "tests/kit/game/LevelPlayer.h"

namespace Game::CoreKernel::TintroveCore {

namespace {

using TrickInLevelTest = Items::EconomyScreenTest;

TEST_F(TrickInLevelTest, ABoosterBoughtFromItsButtonIsAimedAtOnceWhileTheClockStands) {
    Record<Progression::ProgressionProfile>().SetLevelGlobalID(4);
    SetHeld("Hammer", 0);
    SetHeld("Coin", 1000);
    Kit::LevelPlayer player(*this);
    player.Enter({{{"       ", " A.B.C ", " ..... ", "       "}, ""}});
    GameplayManager& run = Get<GameplayManager>();
    run.StartTimer();

    Tap("HammerButton");
    WaitFor("BuyTrickWindow");
    WaitForInput();
    EXPECT_GT(run.TimerPaused(), 0);
    SaveCapture("booster-buy-in-level");

    Tap("BuyTrickWindow/Buy");
    WaitUntil([&] { return run.State() != GameplayState::Ordinary; });
    WaitForInput();
    RunFor(1);
    SaveCapture("booster-aimed");
    // Read after the purchase and not written as a number, so the check below is that one hammer
    // is spent on the target, whatever the pack's size.
    const int bought = Held("Hammer");
    Tap(player.PointOf('B'));
    // The block's going and the end of the pause are awaited together, so neither has to come
    // first.
    WaitUntil([&] { return !player.Level().Layer().HasBlock('B') && run.TimerPaused() == 0; });
    EXPECT_EQ(Held("Hammer"), bought - 1);
    EXPECT_EQ(Held("Coin"), 550);
}

TEST_F(TrickInLevelTest, ATimerBoughtWithCoinsOrATokenIsConfirmedAndTheBoardIsFreeTheMomentItsWindowHasGone) {
    Record<Progression::ProgressionProfile>().SetLevelGlobalID(4);
    SetHeld("Coin", 1000);
    SetHeld("AdToken", 1);
    Kit::LevelPlayer player(*this);
    player.Enter({{{"      ", " A...0", " .... ", " B..C ", " .... ", "      "}, ""}});
    GameplayManager& run = Get<GameplayManager>();
    run.StartTimer();
    // Coins pay in the first pass and the token in the second. Each pass drags its own block, so
    // the second starts from one that has not been moved.
    for (const auto& [pay, block] : {std::pair{"BuyTrickWindow/Buy", 'B'}, std::pair{"BuyTrickWindow/Watch", 'C'}}) {
        SCOPED_TRACE(pay);
        // The first pass may leave timers behind, and with one held the button would not open the
        // buy window.
        SetHeld("Timer", 0);
        Tap("TimerButton");
        WaitFor("BuyTrickWindow");
        WaitForInput();
        Tap(pay);
        // Bought, it is used at once, and so asks for the word as a timer held would.
        WaitFor("TimerWindow/Confirm");
        WaitForInput();
        Tap("TimerWindow/Confirm");
        // Nothing is waited for after this, so the drag below fails if the closed window still
        // holds back input.
        WaitUntil([] { return !TryFind("TimerWindow"); });
        EXPECT_EQ(run.State(), GameplayState::Ordinary);
        EXPECT_GT(player.Level().TimerFreeze(), 0);

        const Tile from = player.Level().Layer().TryGetBlock(block)->Position();
        Drag(player.PointOf(from), player.PointOf(from.Add({0, 1})));
        EXPECT_EQ(player.Level().Layer().TryGetBlock(block)->Position(), from.Add({0, 1}));
    }
}

TEST_F(TrickInLevelTest, CoinsGainedInALevelFlyToItsCounter) {
    SetHeld("Coin", 100);
    Kit::LevelPlayer player(*this);
    player.Enter({{{"     ", " A.B ", "     "}, ""}});
    // The same context goes to the transaction and is asked for the landing task, which ties the
    // task to these very coins.
    const auto context = std::make_shared<Items::PositionTransactionContext>(Vec3());
    Give(Some("Coin", 3), context);
    const Task<> firstLanding = context->GetAnimationSource(ItemNamed("Coin"), true);
    EXPECT_FALSE(firstLanding.IsDone());
    RunFor(0.5);
    SaveCapture("coins-flying-in-level");
    EXPECT_FALSE(Scene::Current().FindComponents<Fly::ProjectileItemView>().empty());
    // The counter follows the flight and not the grant: 3 coins are already given, yet it shows
    // 100 until they land and then reaches 103.
    EXPECT_EQ(TextOf("Coins/Value"), "100");
    WaitUntil([&] { return firstLanding.IsDone(); }, 2);
    WaitUntil([] { return TextOf("Coins/Value") == "103"; }, 1);
}

} // namespace

} // namespace Game::CoreKernel::TintroveCore
