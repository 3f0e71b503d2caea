#include "adverts/Game.Advert.Bank/BankPlacement.h"
#include "app/Core.ActionQueue/ActionQueue.h"
#include "economy/Core.Items/PackExtensions.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/GridLayoutGroup.h"
#include "engine/canvas/ScrollView.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "foundation/Core.Common/EventSystemContainer.h"
#include "interfaces/Game.Interface.Bank/IBankManager.h"
#include "meta/Game.Progression/ProgressionProfile.h"
#include "shop/Game.Bank.Offer/BankOfferProcessor.h"
#include "shop/Game.Bank/BankItemModel.h"
#include "shop/Game.Bank/BankProcessorProduct.h"
#include "shop/Game.Bank/BankProcessorReward.h"
#include "shop/Game.Bank/UI/BankItemView.h"
#include "shop/Game.Bank/UI/BankWindowModel.h"
#include "tests/kit/game/LevelPlayer.h"
#include "tests/kit/game/OfferWindows.h"
#include "tests/shop/ShopTest.h"
#include "ui/Core.UI/Veils/UITutorialLocker.h"

namespace {

using namespace Core;
using namespace Game::Bank;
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

TEST_F(BankTest, APurchaseLeftOnItsScreenIsShownWithItsThanksAfterARestart) {
    Boot();
    OpenShop("BankTab", "shop");
    Tap("GemWidget/Add");
    RunFor(1);
    Tap("Gems/Buy");
    Tap("TestSheet/Pay");
    WaitFor("RewardScreen");
    Reboot();
    WaitFor("RewardScreen");
    EXPECT_EQ(Find<Label>("RewardScreen/Title").Text(), "Thank you!");
    Collect();
    EXPECT_EQ(Amount("Gem"), 180);
}

/// The first price of the shop's list whose middle is in sight, or null.
const Engine::Entity* PriceInSight() {
    Engine::Entity& scroll = Kit::EngineTest::Find("BankWindow/Frame/Safe/Scroll");
    const Engine::Rect list = ScreenRectOf(scroll.GetRect());
    for (const auto& button : scroll.GetComponentsInChildren<Engine::Button>()) {
        if (button->Owner().Name() == "Buy" && list.Contains(Kit::EngineTest::ScreenPointOf(button->Owner()))) {
            return &button->Owner();
        }
    }
    return nullptr;
}

/// A tap aimed at a price as the list moved under it buys nothing; once the list has stood still for `settle` seconds,
/// a tap on the price in sight buys its pack.
void ExpectOnlyAStillPriceToSell(Kit::ShopTest& test, const std::function<bool()>& bought, std::string_view moved,
                                 double settle) {
    test.RunFor(1);
    EXPECT_FALSE(bought()) << "a pack that " << moved << " under the finger took its tap";
    EXPECT_EQ(test.Store().PendingCount(), 0);
    test.RunFor(settle);
    const Engine::Entity* still = PriceInSight();
    ASSERT_TRUE(still) << "no price in sight";
    test.Tap(*still);
    test.WaitUntil(bought);
}

/// How strongly the entity is drawn, through the groups above it.
float DrawnAlpha(const Engine::Entity& entity) {
    float alpha = 1;
    for (const Engine::Entity* each = &entity; each; each = each->Parent()) {
        const auto* group = each->GetComponent<Engine::CanvasGroup>();
        if (group && group->IsEnabled()) {
            alpha *= std::clamp(group->Alpha(), 0.0f, 1.0f);
            if (group->IgnoresParents()) {
                break;
            }
        }
    }
    return alpha;
}

/// A player whom the shop also sells the offers of a start, among them bundles in the carousel.
class ShopAmongOffersTest : public BankTest {
protected:
    bool WithOffers() const override { return true; }

    /// On the map of a player who has passed twelve levels, once the offers that the start brings are closed.
    void StartWithTheOffersOfAStart() {
        Boot();
        Record<Game::Progression::ProgressionProfile>().SetLevelGlobalID(12);
        Reboot();
        for (int second = 0; second < 10; ++second) {
            RunFor(1);
            Kit::CloseOfferWindows(*this);
        }
    }
};

// The cards come in while the shop fades in, rather than once it stands empty on the screen: also on a phone that
// draws few frames a second, where a wait of a frame for each card would outlast the fade.
TEST_F(ShopAmongOffersTest, TheShopNeverStandsEmptyOnTheScreen) {
    StartWithTheOffersOfAStart();
    for (const int framesPerSecond : {60, 20}) {
        SCOPED_TRACE(fmt::format("{} frames a second", framesPerSecond));
        WaitForInput();
        Tap("BankTab");
        WaitFor("BankWindow/Frame");
        int empty = 0;
        int shown = 0;
        for (int step = 0; step < 120 && shown < 3; ++step) {
            const float frame = DrawnAlpha(Find("BankWindow/Frame"));
            // A card of the carousel that waits beside the screen is not in sight.
            const auto cards = Find("BankWindow").GetComponentsInChildren<BankItemView>();
            const bool inSight = std::ranges::any_of(cards, [](const auto& card) {
                return DrawnAlpha(card->Owner()) > 0.2f &&
                       Engine::Rect::FromCorners(Engine::Vec2(0), Engine::Vec2(540, 960))
                           .Contains(ScreenRectOf(card->Owner().GetRect()).Center());
            });
            empty += frame > 0.8f && !inSight ? 1 : 0;
            shown += frame >= 1 ? 1 : 0;
            Jump(1.0 / framesPerSecond);
        }
        ASSERT_EQ(shown, 3) << "the shop never came in whole";
        EXPECT_EQ(empty, 0) << "frames in which the shop stood empty";
        WaitForInput();
        RunFor(0.5);
        EXPECT_THAT(Find("BankWindow").GetComponentsInChildren<BankItemView>(),
                    testing::Each(testing::Truly([](const auto& card) { return DrawnAlpha(card->Owner()) == 1; })));
        PressKey(Key::Escape);
        WaitUntilGone("BankWindow");
    }
}

// The carousel turns by itself. A tap on the card that the player sees, landing as the next card turns under the
// finger, buys neither; once the carousel stands still, a tap there buys the card that stands there.
TEST_F(ShopAmongOffersTest, TheCarouselSellsNothingThatTurnsUnderTheFinger) {
    StartWithTheOffersOfAStart();
    OpenShop();
    WaitForInput();
    const Engine::RectTransform& pages = Find("Bundles/Pages").GetRect();
    const Engine::Rect carousel = ScreenRectOf(Find("Bundles").GetRect());
    const auto buttonInSight = [&] {
        for (const auto& card : Find("Bundles").GetComponentsInChildren<BankItemView>()) {
            const Engine::Vec2 buy = ScreenPointOf(Require(card->Owner().FindDescendant("Buy")));
            if (carousel.Contains(buy) && std::abs(buy.x - carousel.Center().x) < carousel.width / 4) {
                return buy;
            }
        }
        ADD_FAILURE() << "no card in sight";
        return carousel.Center();
    };
    const Engine::Vec2 finger = buttonInSight();
    // Until the carousel has turned a little way.
    const Engine::Vec2 still = pages.AnchoredPosition();
    for (int frame = 0; frame < Patience * 60 && glm::distance(still, pages.AnchoredPosition()) < 20; ++frame) {
        Step();
    }
    ASSERT_GT(glm::distance(still, pages.AnchoredPosition()), 20) << "the carousel did not turn";
    Tap(finger);
    RunFor(1);
    EXPECT_FALSE(TryFind("TestSheet")) << "a card that turned under the finger took its tap";
    EXPECT_EQ(Store().PendingCount(), 0);

    ASSERT_EQ(buttonInSight(), finger) << "the carousel did not stop on a card";
    Tap(finger);
    WaitFor("TestSheet");
    Tap("TestSheet/Pay");
    Collect();
    EXPECT_EQ(Payments(), 1);
}

// The shop's list glides on after a fling. A tap on a price that glides under the finger buys nothing; once the list
// stands still, a tap there buys the pack that stands there.
TEST_F(BankTest, TheListSellsNothingThatGlidesUnderTheFinger) {
    Boot();
    OpenShop("GemWidget/Add");
    WaitForInput();
    const Engine::Rect list = ScreenRectOf(Find("BankWindow/Frame/Safe/Scroll").GetRect());
    const Engine::Vec2 finger = list.Center();
    const auto bought = [&] { return TryFind("TestSheet") || TryFind("RewardScreen"); };
    const auto buyUnderFinger = [&]() -> Engine::Entity* {
        for (const auto& button : Find("BankWindow/Frame/Safe/Scroll").GetComponentsInChildren<Engine::Button>()) {
            if (button->Owner().Name() == "Buy" && ScreenRectOf(button->Owner().GetRect()).Contains(finger)) {
                return &button->Owner();
            }
        }
        return nullptr;
    };
    const Engine::Vec2 low(finger.x, list.Min().y + list.height * 0.8f);
    const Engine::Vec2 high(finger.x, list.Min().y + list.height * 0.2f);
    // Flung one way and the other, until a price glides under the finger.
    bool tapped = false;
    for (int fling = 0; fling < 8 && !tapped; ++fling) {
        Drag(fling % 2 == 0 ? low : high, fling % 2 == 0 ? high : low, 3);
        for (int frame = 0; frame < 20 && !tapped; ++frame) {
            Step();
            if (buyUnderFinger()) {
                Tap(finger);
                tapped = true;
            }
        }
    }
    ASSERT_TRUE(tapped) << "no price glided under the finger";
    ExpectOnlyAStillPriceToSell(*this, bought, "glided", 3);
    PayAndCollect();
}

// The shop scrolls by itself to the section that the player asked for: as it opens on the gems, and when the gems' add
// is tapped in the shop. A tap on a price that scrolls under the finger buys nothing; once still, the pack under it.
TEST_F(BankTest, TheListSellsNothingThatScrollsToASectionUnderTheFinger) {
    Boot();
    WaitForInput();
    // A price in gems opens the reward, one in money the payment sheet, the free coins an advert.
    const auto bought = [&] { return TryFind("TestSheet") || TryFind("RewardScreen") || TryFind("TestAdvert"); };
    // Through the frames of the scroll, the first price in sight as the list moves is where the finger lands.
    const auto tapAsItScrolls = [&] {
        const Engine::RectTransform& content =
            Require(Find<Engine::ScrollView>("BankWindow/Frame/Safe/Scroll").Content());
        for (int frame = 0; frame < Patience * 60; ++frame) {
            const Engine::Vec2 before = content.AnchoredPosition();
            Step();
            const Engine::Entity* price = PriceInSight();
            if (content.AnchoredPosition() != before && Require(EventSystemContainer::Instance()).Counter() == 0 &&
                price) {
                Tap(ScreenPointOf(*price));
                return true;
            }
        }
        return false;
    };
    Tap("GemWidget/Add");
    WaitFor("BankWindow");
    ASSERT_TRUE(tapAsItScrolls()) << "the shop did not scroll to the gems as it opened";
    RunFor(1);
    EXPECT_FALSE(bought()) << "a pack that scrolled under the finger as the shop opened took its tap";

    const Engine::Rect list = ScreenRectOf(Find("BankWindow/Frame/Safe/Scroll").GetRect());
    Drag(Engine::Vec2(list.Center().x, list.Min().y + list.height * 0.2f),
         Engine::Vec2(list.Center().x, list.Min().y + list.height * 0.9f), 12);
    RunFor(2);
    Tap("GemWidget/Add");
    ASSERT_TRUE(tapAsItScrolls()) << "the shop did not scroll to the gems";
    ExpectOnlyAStillPriceToSell(*this, bought, "scrolled in the shop", 2);
}

// A grid of the shop closes up when a card goes, as a bought offer does. A quick tap aimed at the card that has gone
// does not buy the one that has moved under the finger; once that has stood still there, a tap buys it.
TEST_F(ShopAmongOffersTest, AGridSellsNothingThatMovesUnderTheFinger) {
    StartWithTheOffersOfAStart();
    OpenShop("GemWidget/Add");
    WaitForInput();
    const Engine::Rect list = ScreenRectOf(Find("BankWindow/Frame/Safe/Scroll").GetRect());
    // The first grid of two cards or more whose first is in sight.
    std::optional<std::pair<Engine::Vec2, Engine::Entity*>> moved;
    for (const auto& grid : Find("BankWindow/Frame/Safe/Scroll").GetComponentsInChildren<Engine::GridLayoutGroup>()) {
        const auto& cards = grid->Owner().Children();
        if (!moved && cards.size() >= 2 && cards.front()->FindDescendant("Buy") &&
            list.Contains(ScreenPointOf(Require(cards.front()->FindDescendant("Buy"))))) {
            moved = RemoveFirstOf(grid->Owner(), "Buy");
        }
    }
    ASSERT_TRUE(moved) << "no card moved under the finger";
    const auto [finger, next] = *moved;
    ASSERT_TRUE(list.Contains(finger));
    const auto bought = [&] { return TryFind("TestSheet") || TryFind("RewardScreen"); };
    Tap(finger);
    RunFor(1);
    EXPECT_FALSE(bought()) << "a card that moved under the finger took its tap";
    EXPECT_EQ(Store().PendingCount(), 0);
    Tap(finger);
    WaitUntil(bought);
    PayAndCollect();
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

TEST_F(BankTest, ACounterOpensNoShopWhileATutorialHoldsTheScreen) {
    Boot();
    WaitForInput();
    // The tab that the counter asks for the shop says no, with the tutorial's notice.
    Get<UI::UITutorialLocker>().SetLock();
    Tap("CoinWidget/Add");
    RunFor(1);
    EXPECT_EQ(TryFind("BankWindow"), nullptr);
    Get<UI::UITutorialLocker>().Unlock();
    OpenShop("CoinWidget/Add");
}

TEST_F(BankTest, APackThatCannotBePaidScrollsTheShopToTheMissingCurrency) {
    Boot();
    OpenShop("CoinWidget/Add");
    const float height = float(Platform::Current().Screen.Size.y);
    ASSERT_GT(ScreenPointOf(Find("Gems/Buy")).y, height);
    ASSERT_TRUE(Get<Items::ItemManager>().Apply(
        Items::Transaction(Items::Consumable(Items::ItemReference("settings/items/Gem"), -100), "test")));
    Tap("Coins/Buy");
    RunFor(1.5);
    EXPECT_NEAR(ScreenPointOf(Find("Gems/Buy")).y, height / 2, height / 4);
    Tap("Gems/Buy");
    Tap("TestSheet/Pay");
    Collect();
    EXPECT_EQ(Amount("Gem"), 80);
}

TEST_F(BankTest, ABoosterThatCannotBePaidOpensTheShopAtTheCoins) {
    Boot();
    // Where the boosters are open.
    Record<Game::Progression::ProgressionProfile>().SetLevelGlobalID(3);
    Kit::LevelPlayer(*this).Enter();
    const auto take = [&](const std::string& item) {
        const Items::ItemReference reference("settings/items/" + item);
        ASSERT_TRUE(
            Get<Items::ItemManager>().Apply(Items::Transaction(Items::Consumable(reference, -Amount(item)), "test")));
    };
    take("Timer");
    take("Coin");
    RunFor(0.5);
    Tap("TimerButton");
    WaitForWindow("BuyTrickWindow");
    Tap("BuyTrickWindow/Buy");
    WaitForWindow("BankWindow");
    WaitUntilListsStill();
    EXPECT_TRUE(TryFind("BankWindow/Close"));
    const float height = float(Platform::Current().Screen.Size.y);
    EXPECT_NEAR(ScreenPointOf(Find("Coins/Buy")).y, height / 2, height / 4);
    Tap("Coins/Buy");
    Collect();
    EXPECT_GT(Amount("Coin"), 0);
}

TEST_F(BankTest, RemoteSettingsThatDoNotParseLeaveTheDesignedOnes) {
    int gems = 100;
    for (const auto& [key, value] : {std::pair("Default", R"({"Segments": 7})"),
                                     {"Default", "[1, 2]"},
                                     {"ProductConfig", R"({"Products": {"ID": 1}})"}}) {
        SCOPED_TRACE(value);
        ExpectError(fmt::format("Cannot parse JSON for key '{}'", key));
        Arrange = [&] { Backend().Publish(key, value); };
        Boot();
        OpenShop("GemWidget/Add");
        Tap("Gems/Buy");
        Tap("TestSheet/Pay");
        Collect();
        EXPECT_EQ(Amount("Gem"), gems += 80);
        Quit();
    }
}

TEST_F(BankTest, ARemoteShopWithoutSegmentsDoesNotOpen) {
    ExpectError("[Bank] Can't open bank Default - no segment!");
    Arrange = [&] { Backend().Publish("Default", "{}"); };
    Boot();
    EXPECT_EQ(Get<IBankManager>().Show("test", {}, {}, Items::ItemReference()), nullptr);
}

TEST_F(BankTest, AShopThatTheQueueDropsOpensAgainLater) {
    Boot();
    auto& bank = Get<IBankManager>();
    const auto dropped = bank.Show("test", BankReason::User, {}, {});
    ASSERT_NE(dropped, nullptr);
    EXPECT_EQ(bank.Show("test", BankReason::User, {}, {}), dropped);
    Get<ActionQueue>().Terminate();
    Get<ActionQueue>().Prepare();
    Get<ActionQueue>().Execute();
    const auto again = bank.Show("test", BankReason::User, {}, {});
    EXPECT_NE(again, dropped);
    WaitForWindow("BankWindow");
}

TEST_F(BankTest, AnItemThatNoSellerTakesFails) {
    Boot();
    OpenShop();
    auto& bank = Get<IBankManager>();
    const auto window = std::dynamic_pointer_cast<BankWindowModel>(bank.Show("test", {}, {}, {}));
    const auto item = Require(window).GetItems().front();
    ASSERT_TRUE(std::dynamic_pointer_cast<BankItemModelProduct>(item));
    bank.Unregister(Get<BankProcessorProduct>());
    EXPECT_EQ(Await(bank.Purchase(window, item)), BankResult::Failure);
    EXPECT_EQ(window->Result(), BankResult::Failure);
    EXPECT_FALSE(TryFind("TestSheet"));
}

TEST_F(BankTest, AProcessorHandedAnotherProcessorsItemFailsAndChangesNothing) {
    Boot();
    OpenShop();
    const auto window = std::dynamic_pointer_cast<BankWindowModel>(Get<IBankManager>().Show("test", {}, {}, {}));
    const auto& items = Require(window).GetItems();
    const auto first = [&]<class T>() {
        const auto found =
            std::ranges::find_if(items, [](const auto& item) { return bool(dynamic_cast<T*>(item.get())); });
        return found == items.end() ? nullptr : *found;
    };
    const auto advert = std::dynamic_pointer_cast<BankItemModelAdvert>(first.operator()<BankItemModelAdvert>());
    ASSERT_TRUE(advert);
    const auto product = first.operator()<BankItemModelProduct>();
    const std::pair<IBankProcessor*, std::shared_ptr<IBankItemModel>> cases[] = {
        {&Get<BankProcessorReward>(), product},
        {&Get<BankProcessorProduct>(), first.operator()<BankItemModelReward>()},
        // No advert plays for what it does not sell.
        {advert->Placement.get(), product},
        {&Get<BankOfferProcessor>(), product},
    };
    ExpectError("[Bank] Purchase Failure: ");
    const int gems = Amount("Gem");
    const int coins = Amount("Coin");
    for (const auto& [processor, model] : cases) {
        ASSERT_TRUE(model);
        const BankPurchase purchase = Await(processor->Process(model, "", "bank"));
        EXPECT_EQ(purchase.Result, BankResult::Failure) << model->ID();
        EXPECT_EQ(purchase.Payload, "") << model->ID();
    }
    EXPECT_EQ(Logged().Count("is not sold by this processor"), 4);
    EXPECT_EQ(std::pair(Amount("Gem"), Amount("Coin")), std::pair(gems, coins));
    EXPECT_FALSE(TryFind("TestSheet"));
    EXPECT_FALSE(TryFind("TestAdvert"));
}

} // namespace
