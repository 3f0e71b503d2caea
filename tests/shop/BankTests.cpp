#include "interfaces/Game.Interface.Bank/IBankManager.h"
#include "tests/shop/ShopTest.h"

namespace {

using namespace Core;
using BankTest = Kit::ShopTest;

TEST_F(BankTest, GemsAreBoughtWithMoney) {
    Boot();
    OpenShop("BankTab", "shop");
    Tap("GemWidget/Add");
    RunFor(1);
    SaveCapture("shop-gems");
    Tap("Gems/Buy");
    Tap("TestSheet/Pay");
    WaitForWindow("RewardScreen", "shop-reward");
    Collect();
    EXPECT_EQ(Amount("Gem"), 180);
    EXPECT_EQ(Store().PendingCount(), 0);
    EXPECT_EQ(Events("shop_purchase").size(), 1u);
}

TEST_F(BankTest, CoinsAreBoughtWithGemsAndTheBackKeyFreesTheTab) {
    Boot();
    OpenShop("CoinWidget/Add", "shop-coins");
    Tap("Coins/Buy");
    Collect();
    EXPECT_EQ(Amount("Gem"), 80);
    EXPECT_EQ(Amount("Coin"), 1500);
    WaitForInput();
    PressKey(Key::Escape);
    WaitUntilGone("BankWindow");
    OpenShop();
}

TEST_F(BankTest, ARemoteShopThatDoesNotParseLeavesTheDesignedOne) {
    ExpectError("Cannot parse JSON for key 'Default'");
    Arrange = [&] { Backend().Publish("Default", R"({"Segments": 7})"); };
    Boot();
    OpenShop();
    EXPECT_TRUE(TryFind("Gems/Buy"));
}

TEST_F(BankTest, ARemoteShopWithoutSegmentsDoesNotOpen) {
    ExpectError("[Bank] Can't open bank Default - no segment!");
    Arrange = [&] { Backend().Publish("Default", "{}"); };
    Boot();
    EXPECT_EQ(Get<Game::Bank::IBankManager>().Show("test", {}, {}, Items::ItemReference()), nullptr);
}

} // namespace
