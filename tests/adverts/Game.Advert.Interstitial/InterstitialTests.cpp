/*
 * Checks when the interstitial advert may appear and what it pays, by moving the clock and the
 * count of won levels and then firing the state trigger. The status tells whether an advert is
 * allowed; the screens show what can still hold an allowed one back, such as another window, a
 * tutorial lock or coins on their way.
 */
#include "app/Core.Triggers/ApplicationTriggers.h"
#include "economy/Core.Items.UI/ItemsTransactionFly.h"
#include "tests/adverts/AdvertTest.h"
#include "tests/kit/game/LevelPlayer.h"
#include "ui/Core.UI/Veils/UITutorialLocker.h"

namespace Core::Advert {
namespace {

class InterstitialTest : public AdvertTest {
protected:
    void SetUp() override { Boot(); }

    void MakeDue() {
        // Both steps are needed: the status after a boot is Timeout, and 300 seconds alone only
        // turn it into Disabled.
        SetLevelsWon(12);
        Jump(300);
    }
    AdvertStatus Status() { return StatusOf("interstitial"); }
    void Trigger() { Get<GameStateChangedTrigger>().Fire(); }

    /// At this level the game also asks about notifications, and the advert has to wait for that.
    void CloseOtherPopUp() {
        WaitForWindow("NotificationsRequestWindow");
        EXPECT_FALSE(TryFind("InterstitialScreen"));
        Tap("NotificationsRequestWindow/Close");
        Tap("TestSheet/Allow");
    }
};

TEST_F(InterstitialTest, ItIsAnnouncedPlaysPaysAndThenRests) {
    MakeDue();
    const int coins = Held("Coin");
    Trigger();
    CloseOtherPopUp();
    WaitForWindow("InterstitialScreen", "interstitial");
    PressKey(Key::Escape);
    RunFor(0.5);
    EXPECT_FALSE(TryFind("TestAdvert"));
    // Closing after a second still pays here, whereas the bank's advert pays nothing for an early
    // close.
    CloseAdvertAfter(1);
    CollectReward();
    EXPECT_EQ(Held("Coin"), coins + 50);
    EXPECT_EQ(Status(), AdvertStatus::Timeout);
    Jump(300);
    EXPECT_EQ(Status(), AdvertStatus::Ready);
}

TEST_F(InterstitialTest, ItSparesAYoungRunTheFirstLevelsBuyersTutorialsAndOwnersOfNoAds) {
    EXPECT_EQ(Status(), AdvertStatus::Timeout);
    Jump(300);
    EXPECT_EQ(Status(), AdvertStatus::Disabled);
    SetLevelsWon(12);
    EXPECT_EQ(Status(), AdvertStatus::Ready);

    Get<EventDispatcher>().Dispatch("PurchaseEvent.START");
    Jump(100);
    Get<EventDispatcher>().Dispatch("PurchaseEvent.FAILURE");
    // The pause is counted from the failure: 1790 seconds after it the advert is still held back,
    // though 1890 have gone by since the start, and 11 more make 1801.
    Jump(1790);
    EXPECT_EQ(Status(), AdvertStatus::Timeout);
    Jump(11);
    EXPECT_EQ(Status(), AdvertStatus::Ready);

    // The lock stays set to the end of the test. The later checks can still expect Ready because
    // the status does not take the lock into account.
    Get<UI::UITutorialLocker>().SetLock();
    Trigger();
    RunFor(1);
    EXPECT_FALSE(TryFind("InterstitialScreen"));

    Give(std::make_shared<Items::UnlimitedPack>(Item("NoAdverts"), 60));
    EXPECT_EQ(Status(), AdvertStatus::Disabled);
    // The pack of 60 seconds runs out within this jump.
    Jump(61);
    EXPECT_EQ(Status(), AdvertStatus::Ready);
    Give("NoAdverts", 1);
    EXPECT_EQ(Status(), AdvertStatus::Disabled);
}

TEST_F(InterstitialTest, AFailureToShowPaysNothingAndFreesTheQueue) {
    MakeDue();
    const int coins = Held("Coin");
    Mediation().FailsToShow = true;
    Trigger();
    CloseOtherPopUp();
    WaitForWindow("AlertWindow");
    PressKey(Key::Escape);
    WaitUntilGone("AlertWindow");
    RunFor(0.5);
    EXPECT_EQ(Held("Coin"), coins);

    // No time is jumped before the next trigger, so a failed show must not start the rest period
    // either.
    Mediation().FailsToShow = false;
    Trigger();
    WaitFor("TestAdvert");
}

TEST_F(InterstitialTest, ItComesOnTheWayBackToTheMapAndNotIntoALevel) {
    Jump(300);
    Kit::LevelPlayer player(*this);
    player.Enter();
    player.PlayToEnd();
    EXPECT_FALSE(Logged().Has("interstitial - watch result"));
    // So far the time was up but too few levels were won. Raising the count only now makes the
    // advert due for the way back.
    SetLevelsWon(12);
    player.LeaveWinWindow();
    CloseOtherPopUp();
    WaitFor("InterstitialScreen");
}

TEST_F(InterstitialTest, ItWaitsForWhatWasJustWonToLandOnItsCounter) {
    MakeDue();
    Trigger();
    WaitForWindow("NotificationsRequestWindow");
    // The coins wait for this task, which stays unfinished until the end of the test. They are
    // given while the notifications window is still open, so the advert cannot come before them.
    const CompletionSource<> setOff;
    const auto context = std::make_shared<Items::PositionTransactionContext>(Vec3(0, -3, 0), setOff.GetTask());
    ASSERT_TRUE(Get<Items::ItemManager>().Apply({Items::Consumable(Item("Coin"), 50), "test", context}));
    Tap("NotificationsRequestWindow/Close");
    Tap("TestSheet/Allow");
    bool covered = false;
    // Looks every tenth of a second for 3 seconds and keeps any sighting, so an advert that has
    // gone again by the end still counts.
    for (int tenth = 0; tenth < 30; ++tenth) {
        RunFor(0.1);
        covered |= TryFind("InterstitialScreen") || TryFind("TestAdvert");
    }
    EXPECT_FALSE(covered) << "The advert would cover the counter that the coins fly to";

    setOff.TrySetResult();
    WaitForWindow("InterstitialScreen", "interstitial");
    EXPECT_FALSE(Get<Items::ItemsTransactionFly>().IsFlying());
}

} // namespace
} // namespace Core::Advert
