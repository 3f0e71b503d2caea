/*
 * Follows one player through the real screens, from the first level to the second district and the
 * auction. The steps form a single chain: the coins, bricks and finds won in one part pay for the
 * next, so an early change in the economy shifts the later figures. Waits between the taps let
 * animations and state changes finish.
 */
#include "engine/canvas/Image.h"
#include "meta/Game.Auction/AuctionNotificationProducer.h"
#include "tests/kit/game/LevelPlayer.h"
#include "tests/meta/MetaTest.h"

namespace Game {

namespace {

using RoadTest = MetaTest;

TEST_F(RoadTest, FromTheFirstLevelToASecondDistrictAndTheAuction) {
    // Pay, play and win.
    Kit::LevelPlayer player(*this);
    Tap("PlayButton");
    // The play price of 100 is taken at the tap, before the state changes.
    EXPECT_EQ(Held("Coin"), 900);
    RunFor(0.45);
    SaveCapture("road-leaving");
    WaitForState(GameStates::Core);
    EXPECT_NO_THROW(Get<Auction::AuctionNotificationProducer>().ProduceNotification());
    player.PlayToEnd();
    player.LeaveWinWindow();
    RunFor(0.3);
    SaveCapture("road-reward");
    // The win adds 160 to the 900 left, and the balance has it at once, ahead of the counter on
    // screen.
    EXPECT_EQ(Held("Coin"), 1060);
    EXPECT_NE(TextOf("CoinWidget/Value"), "1 060"); // The coins are still on their way.
    RunFor(3);
    EXPECT_EQ(TextOf("CoinWidget/Value"), "1 060");

    // The first win pays for the first upgrade.
    Tap(WidgetOf(1));
    Settle();
    EXPECT_EQ(GetSaga().Biome()->UpgradeProgress(), 1);
    Use("CollectButton");
    const int collected = Held("Coin");
    EXPECT_GT(collected, 1060);

    // The second level keeps a safe, which holds a find: it springs open on that find, among the coins.
    Use("PlayButton");
    EXPECT_EQ(Held("Coin"), collected - 100);
    WaitForState(GameStates::Core);
    player.PlayToEnd();
    WaitFor("WinWindow");
    WaitUntil([] { return TryFind("Open/Find") && Find("Open/Find").IsActiveInHierarchy(); });
    ASSERT_TRUE(Find<Image>("Open/Find").GetSprite());
    // The find in the safe and the one on the window must show the same sprite.
    EXPECT_EQ(Find<Image>("Open/Find").GetSprite(), Find<Image>("WinWindow/Find/Item").GetSprite());
    player.LeaveWinWindow();
    const auto finds = Get<Auction::InventoryController>().GetModel().Items;
    ASSERT_EQ(finds.size(), 1u);
    EXPECT_EQ(finds[0].RewardAmount, 100);

    // Some levels and a restart later.
    Hold("Brick", 30);
    Hold("finds/Crown", 1);
    StartAfter(11);
    // With the earlier upgrade of building 1, these seven make two for each of the four buildings,
    // which completes the district's eight.
    for (const int building : {0, 0, 1, 2, 2, 3, 3}) {
        Tap(WidgetOf(building));
        RunFor(1.2);
    }
    WaitFor("RewardScreen");
    RunFor(2);
    Tap("RewardScreen");
    WaitFor("OldTown");
    Use("MapWindow/Close");
    Use("BiomeProgress/Map");
    EXPECT_EQ(TextOf("MapWindow/Bar/Label"), "0/8");
    Use("MapWindow/Close");

    const int coins = Held("Coin");
    // Each step opens what the next one taps, so the order is fixed.
    for (const char* step : {"AuctionTab", "InventoryEntry/Sell", "Slot0/Speedup", "SpeedupWindow/Confirm",
                             "Slot0/Claim", "AppraiserRewardScreen/Take"}) {
        Use(step);
    }
    EXPECT_EQ(Held("Coin"), coins + 300);
    // One of the two finds was sold for 300; appraising the other must pay something and leave
    // none.
    Use("InventoryEntry/Appraise");
    Use("AppraiserResultWindow/Take");
    EXPECT_GT(Held("Coin"), coins + 300);
    EXPECT_EQ(Get<Auction::InventoryController>().CalculateTotalRareItems(), 0);
}

} // namespace

} // namespace Game
