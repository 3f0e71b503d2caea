/*
 * Drives the bank window's advert card through a booted game: a video closed early, one watched to
 * the end, a token, and the cases with nothing to watch. Each test boots the game and then reaches
 * the card through OpenShop.
 */
#include "engine/text/Label.h"
#include "interfaces/Game.Interface.Bank/IBankManager.h"
#include "tests/adverts/AdvertTest.h"

namespace Core::Advert {
namespace {

using namespace Game::Bank;

class BankAdvertTest : public AdvertTest {
protected:
    /// Drags the list until the advert item is in the middle of the screen.
    void OpenShop() {
        Get<IBankManager>().Show("test", BankReason::User, std::nullopt, {});
        WaitForWindow("BankWindow");
        RunFor(1);
        WaitForInput();
        const Vec2 card = ScreenPointOf(Find("BankAdvertCard"));
        const Vec2 middle = Vec2(Platform::Current().Screen.Size) / 2.f;
        Press(middle);
        // The drag covers middle.y - card.y, so the card ends where the press began: with the
        // middle at 480 and the card at 700, the pointer goes to 260 and takes the card along by
        // the same 220.
        MoveTo({middle.x, 2 * middle.y - card.y}, 12);
        RunFor(0.5);
        Release();
        RunFor(0.5);
    }
};

TEST_F(BankAdvertTest, TheShopPaysForAWatchedAdvertOrATokenAndRestsInBetween) {
    Boot();
    const int coins = Held("Coin");
    OpenShop();
    SaveCapture("shop-advert");
    Tap("BankAdvertCard/Buy");
    CloseAdvertAfter(1);
    EXPECT_FALSE(TryFind("RewardScreen"));

    // The early close must start no rest, or this second tap would find no button.
    Tap("BankAdvertCard/Buy");
    WatchToEnd();
    CollectReward();
    EXPECT_EQ(Held("Coin"), coins + 200);
    EXPECT_FALSE(TryFind("BankAdvertCard/Buy"));
    EXPECT_TRUE(TryFind("BankAdvertCard/Countdown"));
    SaveCapture("shop-advert-resting");

    Give("AdToken", 1);
    Jump(300);
    Tap("BankAdvertCard/Token");
    CollectReward();
    EXPECT_EQ(Held("Coin"), coins + 400);
    EXPECT_EQ(Held("AdToken"), 0);
}

TEST_F(BankAdvertTest, WithNothingToWatchTheItemSaysWhyInPlaceOfItsButton) {
    for (const auto& [online, reason] : {std::pair(false, "Offline"), {true, "No video yet"}}) {
        SCOPED_TRACE(reason);
        IsOnline = online;
        // Each pass has a single cause: offline with NoFill false, or online with NoFill true.
        Arrange = [&] { Mediation().NoFill = online; };
        Boot();
        OpenShop();
        EXPECT_FALSE(TryFind("BankAdvertCard/Buy"));
        EXPECT_EQ(Find<Label>("BankAdvertCard/Reason").Text(), reason);
        Quit();
    }
}

} // namespace
} // namespace Core::Advert
