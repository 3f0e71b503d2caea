/*
 * Result windows are shown directly through the window manager with chosen amounts, then tapped
 * like a player would, and judged by their labels, their layout on the screen and the items held
 * afterwards. A level is entered first, so the windows open over a running game. Awaiting a
 * window's show or hide task separates what holds during its animation from what holds after it.
 * The last test covers aiming a booster, where the depth of the two cameras tells whether the
 * board is lifted over the interface.
 */
#include "board/Game.CoreKernel.Tintrove/Windows/GameplayActionRequestEvent.h"
#include "board/Game.CoreKernel.Tintrove/Windows/LoseWindow.h"
#include "board/Game.CoreKernel.Tintrove/Windows/RetryWindow.h"
#include "board/Game.CoreKernel.Tintrove/Windows/WinWindow.h"
#include "tests/board/Game.CoreKernel.Tintrove/BoardTest.h"
#include "ui/Core.UI/Veils/UITutorialLocker.h"

namespace Game::CoreKernel::TintroveCore {

namespace {

// Counts the requests to go to the map. It has to be created before the tap that causes them,
// since it hears only what is sent during its lifetime.
class RequestCounter final : public Object {
public:
    void Subscribe(Handlers& on) override { on(GameplayActionRequestEvent::GO_META, &RequestCounter::Count); }
    void Count() { ++Requests; }

    int Requests = 0;
};

class ResultWindowTest : public BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        _player.Enter({{{"     ", " A.B ", "     "}}});
    }

    UI::WindowManager& Windows() { return Get<UI::WindowManager>(); }
    int Amount(const Items::ItemReference& item) { return Get<Items::ItemManager>().GetAmount(item); }
    // Reaches the amount by a transaction over the difference: with 5 held and 39 wanted it gives
    // 34, and with more held than wanted it spends the rest.
    void SetAmount(const Items::ItemReference& item, int amount) {
        Get<Items::ItemManager>().Apply({Items::Consumable(item, amount - Amount(item)), "test"});
    }
};

TEST_F(ResultWindowTest, TheFirstWinWaitsForATapBeforeItCountsTheBonusAndOffersTheClaim) {
    const auto window = Windows().Show<WinWindowModel>(100, 130, 30, 0, 3, Items::ItemReference(), true);
    RunFor(4);
    // The bonus of 30 is not yet in the reward: it reads 130 until the tap and 130 + 30 = 160
    // after it. Four seconds without a tap must not bring the claim either.
    EXPECT_EQ(Find<Label>("WinWindow/Reward/Value").Text(), "130");
    EXPECT_FALSE(TryFind("WinWindow/Claim"));

    Tap(Vec2(270, 480));
    Await(window->ShowCompletion());
    EXPECT_EQ(Find<Label>("WinWindow/Reward/Value").Text(), "160");
    EXPECT_EQ(Find<Label>("WinWindow/Stars/Value").Text(), "3");
    SaveCapture("win");
    Tap("WinWindow/Claim");
    WaitForState(GameStates::Meta);
}

TEST_F(ResultWindowTest, AFirstWinWithoutABonusMakesRoomForTheClaimOnlyWhenItComes) {
    const auto rect = [](std::string_view path) { return ScreenRectOf(Find(path).GetRect()); };
    const auto window = Windows().Show<WinWindowModel>(100, 130, 0, 0, 3, Items::ItemReference(), true);
    RunFor(4);
    ASSERT_FALSE(TryFind("WinWindow/Claim"));
    // Screen y grows upwards, so the smaller minimum is the lower edge. While there is no claim
    // button, the card ends less than 10 below the bill.
    EXPECT_LT(rect("WinWindow/Bill").Min().y - rect("WinWindow/Content").Min().y, 10) << "room kept for the button";

    Tap(Vec2(270, 480));
    Await(window->ShowCompletion());
    // Gives the card time to grow to its final size before the button's place is measured.
    RunFor(1);
    // Between the bill and the card's edge.
    const float gap = rect("WinWindow/Bill").Min().y - rect("WinWindow/Claim").Max().y;
    EXPECT_GT(gap, 0) << "the button lies over the bill";
    EXPECT_LT(gap, 40);
    // One unit of slack keeps rounding of the screen rectangles from failing the check.
    EXPECT_GE(rect("WinWindow/Claim").Min().y, rect("WinWindow/Content").Min().y - 1) << "the button sticks out";
}

// As the counters of the map and the level show them.
TEST_F(ResultWindowTest, TheBillGroupsTheDigitsOfItsAmounts) {
    // The last argument is false here, so the window completes without waiting for a tap. The
    // total is 1600 + 1200 = 2800.
    const auto window = Windows().Show<WinWindowModel>(1000, 1600, 1200, 0, 3, Items::ItemReference(), false);
    Await(window->ShowCompletion());
    EXPECT_EQ(Find<Label>("WinWindow/Cost/Value").Text(), "1 000");
    EXPECT_EQ(Find<Label>("WinWindow/Coins/Value").Text(), "+1 200");
    EXPECT_EQ(Find<Label>("WinWindow/Reward/Value").Text(), "2 800");
}

TEST_F(ResultWindowTest, ManyTapsOnTheFirstRareFindAskForTheMapOnceAndAfterTheWindowHasGone) {
    const auto counter = ProjectContainer().Create<RequestCounter>();
    const auto window = Windows().Show<WinWindowModel>(100, 130, 30, 0, 3, Get<Items::ItemConfig>().Hard, true);
    Await(window->ShowCompletion());
    EXPECT_FALSE(TryFind("WinWindow/Claim"));
    Tap(Vec2(270, 480));
    Tap(Vec2(270, 480));
    // Still zero right after both taps: the request has to wait until the window has gone, and the
    // second tap must not add another.
    EXPECT_EQ(counter->Requests, 0);
    WaitForState(GameStates::Meta);
    EXPECT_EQ(counter->Requests, 1);
}

/// The first rare find's card, without a bonus and with one.
class RareFindCardTest : public ResultWindowTest, public testing::WithParamInterface<int> {};

// No button ever comes there, so the card ends under the lowest of what it shows.
TEST_P(RareFindCardTest, KeepsNoRoomUnderWhatItShows) {
    const auto rect = [](std::string_view path) { return ScreenRectOf(Find(path).GetRect()); };
    const int bonus = GetParam();
    const auto window = Windows().Show<WinWindowModel>(100, 130, bonus, 0, 3, Get<Items::ItemConfig>().Hard, true);
    Await(window->ShowCompletion());
    RunFor(1);
    ASSERT_FALSE(TryFind("WinWindow/Claim"));
    // The bonus row lies under the bill but exists only with a bonus, so the lowest element
    // depends on the parameter.
    const float lowest = rect(bonus > 0 ? "WinWindow/Bonus" : "WinWindow/Bill").Min().y;
    const float room = lowest - rect("WinWindow/Content").Min().y;
    EXPECT_GE(room, 0) << "the card cuts off what it shows";
    EXPECT_LT(room, 10) << "empty room under the card's last row";
    Tap(Vec2(270, 480));
    WaitForState(GameStates::Meta);
}

INSTANTIATE_TEST_SUITE_P(Bonus, RareFindCardTest, testing::Values(0, 30));

// With one gem too few, the revive neither closes the window nor takes the gems that are there.
// With the exact cost it takes them all and leaves zero.
TEST_F(ResultWindowTest, AReviveIsPaidInFullOrNotAtAll) {
    const Items::ItemReference gem = Get<Items::ItemConfig>().Hard;
    const int cost = Level().Config().ExtraTimeCost();
    SetAmount(gem, cost - 1);
    const auto window = Windows().Show<LoseWindowModel>(100, 40, 10, 0, cost, 30, true, false);
    Await(window->ShowCompletion());
    RunFor(1);
    SaveCapture("lose");
    // The reward shown is 40 + 10 = 50.
    EXPECT_EQ(Find<Label>("LoseWindow/Reward/Value").Text(), "50");
    Tap(Vec2(270, 20));
    Tap("LoseWindow/Revive");
    RunFor(1);
    EXPECT_FALSE(window->HideInitiation().IsDone());
    EXPECT_EQ(Amount(gem), cost - 1);

    // A shop that opened for the missing gems would cover the window, so it is put away before the
    // second try.
    if (const auto shop = CurrentContainer().TryResolve<Bank::IBankManager>()) {
        shop->Hide();
        RunFor(1);
    }
    SetAmount(gem, cost);
    Tap("LoseWindow/Revive");
    // Escape comes while the paid revive is being carried out; the result must remain a revive,
    // paid for once.
    PressKey(Key::Escape);
    Await(window->HideCompletion());
    EXPECT_EQ(window->Result, LoseWindowResult::Revive);
    EXPECT_EQ(Amount(gem), 0);
}

TEST_F(ResultWindowTest, OnlyARetryThatIsNotFreeCostsThePlayPrice) {
    const Items::ItemReference coin = Get<Items::ItemConfig>().Soft;
    SetAmount(coin, 100);
    // The free round goes first and must leave the 100 coins untouched, because the paid round
    // needs all of them and ends at 0.
    for (const bool free : {true, false}) {
        const auto window = Windows().Show<RetryWindowModel>(free, 100);
        Await(window->ShowCompletion());
        SaveCapture(free ? "retry-free" : "retry");
        Tap("RetryWindow/Retry");
        EXPECT_EQ(Await(window->Action()), RetryWindowResult::Retry);
        EXPECT_EQ(Amount(coin), free ? 100 : 0);
        // The choice is reported by the window's action; hiding is left to the caller, so the next
        // round starts without the old window.
        Windows().Hide(window);
    }
}

TEST_F(ResultWindowTest, AimingLiftsTheBoardUntilAMissCancelsItWhichATutorialForbids) {
    const Camera& camera = Get<CameraManager>().GameplayCamera();
    const Camera& uiCamera = Get<CameraManager>().UICamera();
    AskForBooster("Hammer");
    RunFor(1);
    // Under the lock, neither a tap beside the blocks nor Escape may end the aiming, so the
    // gameplay camera stays above the interface. After unlocking, the same tap cancels it, which
    // shows that the point itself was a miss.
    Get<UI::UITutorialLocker>().SetLock();
    Tap(Vec2(270, 200));
    PressKey(Key::Escape);
    RunFor(1);
    EXPECT_GT(camera.Depth(), uiCamera.Depth());

    Get<UI::UITutorialLocker>().Unlock();
    Tap(Vec2(270, 200));
    RunFor(1);
    EXPECT_FALSE(TryFind("HammerWindow"));
    EXPECT_LT(camera.Depth(), uiCamera.Depth());
}

} // namespace

} // namespace Game::CoreKernel::TintroveCore
