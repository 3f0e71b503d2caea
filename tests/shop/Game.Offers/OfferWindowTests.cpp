/*
 * Plays offers through the running game: a test boots it, produces an offer by ID, opens the
 * offer's window, taps or presses Escape, and then reads the screen, the player's amounts, the
 * logged events and the offer's status. What a test publishes to the backend is put into Arrange
 * before Boot, so that the game starts with it. An offer's model serves within one run, while its
 * record in the profile is what a later run finds. The parameterized suite at the end relies on
 * that: it kills the game shortly after a payment and compares the next run with what was paid.
 */
#include "economy/Core.Items.UI/ItemsTransactionFly.h"
#include "meta/Game.Progression/ProgressionProfile.h"
#include "shop/Core.Purchasing/PurchaseScreens.h"
#include "shop/Game.Offers/UI/OfferProductListView.h"
#include "shop/Game.Offers/UI/OfferWidget.h"
#include "shop/Game.Offers/UI/OfferWindow.h"
#include "tests/kit/game/LevelPlayer.h"
#include "tests/shop/ShippedOfferTest.h"
#include "ui/Core.UI/Modules/UIModuleRoot.h"
#include "ui/Core.UI/Windows/WindowManager.h"

namespace {

using namespace Game::Offers;
using OfferWindowTest = Kit::ShippedOfferTest;

// Counts the list's active instances, not the products that the offer was configured with, so a
// product that was bought and left out lowers the number.
std::size_t ProductsShown(std::string_view window) {
    return Kit::EngineTest::Find<OfferProductListView>(std::string(window) + "/Products").ActiveInstances().size();
}

std::vector<std::string> Widgets() {
    std::vector<std::string> names;
    // The order of the modules is kept, because the tests compare the result with ElementsAre,
    // which checks order as well as content.
    for (const auto& module : Kit::EngineTest::Find<Core::UI::UIModuleRoot>("MetaHUD/Offers").Modules()) {
        const std::string& name = module->Owner().Name();
        // For a name without a space, find gives npos and substr keeps the whole name;
        // "StarterWidget 2" is cut to "StarterWidget".
        names.push_back(name.substr(0, name.find(' '))); // Pooled copies are numbered.
    }
    return names;
}

TEST_F(OfferWindowTest, EveryShippedOfferHasAWidgetOnTheMapAndAWindowWithItsProducts) {
    Boot();
    // Each entry is a name's stem and the number of products its window must list. The widget, the
    // window and, but for one, the offer's ID are built from the stem.
    const std::vector<std::pair<std::string, std::size_t>> offers = {
        {"Starter", 1}, {"Boosters", 3}, {"Video", 2}, {"Treasure", 1}, {"CoinChest", 1}};
    for (const auto& [name, products] : offers) {
        // "Starter" becomes "StarterOffer"; CoinChest is the one whose ID does not follow that
        // pattern.
        const OfferModelPtr offer = Produce(name == "CoinChest" ? "coin_chest" : name + "Offer");
        WaitFor("MetaHUD/" + name + "Widget");
        Display(offer, name + "Window", name + "Window");
        EXPECT_EQ(ProductsShown(name + "Window"), products) << name;
        EXPECT_NE(Find(name + "Window/Timer/Label").GetComponent<Engine::Label>()->Text(), "");
        // Closing one of these windows must not end its offer. All five therefore stay alive, and
        // their widgets can be compared together after the loop.
        PressKey(Engine::Key::Escape);
        WaitUntilGone(name + "Window");
        EXPECT_FALSE(offer->IsFulfill()) << name;
    }
    RunFor(1);
    SaveCapture("offer-widgets");
    // The higher priority stands first.
    EXPECT_THAT(Widgets(), testing::ElementsAre("TreasureWidget", "StarterWidget", "BoostersWidget", "CoinChestWidget",
                                                "VideoWidget"));
}

TEST_F(OfferWindowTest, EveryMoneyProductOfAnOfferIsKnownToTheBackendAndTheStore) {
    Boot();
    // Counts the products that were really compared. Without the check at the end, the test would
    // also pass if the loops found no money product at all.
    int products = 0;
    for (const OfferControllerPtr& controller : Offers().Controllers()) {
        for (const OfferSegmentPtr& segment : controller->Config()->Balance()->Segmentation) {
            for (const OfferProductPtr& product : segment->Products()) {
                // The cast gives null for a product that is not sold for money, which skips it.
                if (const auto* forMoney = dynamic_cast<const OfferProductIAP*>(product.get())) {
                    const auto known = Get<Core::Purchasing::IProductConfig>().GetProduct(forMoney->Product.ID);
                    // Has to stop the test, since the lines below dereference the result.
                    ASSERT_TRUE(known) << forMoney->Product.ID;
                    EXPECT_EQ(known->Evaluate(), forMoney->Product.Evaluate()) << forMoney->Product.ID;
                    EXPECT_EQ(known->Discount, forMoney->Product.Discount) << forMoney->Product.ID;
                    EXPECT_FLOAT_EQ(float(Store().Prices.at(known->ID)), forMoney->Product.USD);
                    ++products;
                }
            }
        }
    }
    EXPECT_EQ(products, 2);
}

TEST_F(OfferWindowTest, TheStarterOfferComesOnTheMapAfterTheFourthWin) {
    Boot();
    // Progress is set just short of the win that brings the offer, so that playing a single level
    // is enough.
    Record<Game::Progression::ProgressionProfile>().SetLevelGlobalID(3);
    Kit::LevelPlayer player(*this);
    player.Enter();
    player.PlayToEnd();
    player.LeaveWinWindow();
    // What the level paid lands on its counters before the window comes over them.
    bool overFlights = false;
    // The condition also records: it runs again and again during the wait, and |= keeps an overlap
    // that was seen even once, which the final state would no longer show. The wait itself ends
    // when the window is there and nothing flies.
    WaitUntil([&] {
        // The container may hold no such object at the moment; null then counts as nothing flying.
        const auto flights = CurrentContainer().TryResolve<Core::Items::ItemsTransactionFly>();
        const bool flying = flights && flights->IsFlying();
        overFlights |= flying && TryFind("StarterWindow");
        return TryFind("StarterWindow") && !flying;
    });
    EXPECT_FALSE(overFlights);
    WaitForWindow("StarterWindow");
    EXPECT_TRUE(TryFind("MetaHUD/StarterWidget"));
    const auto produced = Events("offer_produce");
    const auto starter = std::ranges::find(produced, "StarterOffer", [](auto& event) { return event["offer_type"]; });
    // With no match, find returns the end, which the next line must not dereference.
    ASSERT_NE(starter, produced.end());
    EXPECT_EQ((*starter)["source"], "GameStateChangedTrigger");
}

TEST_F(OfferWindowTest, APackIsBoughtBehindTheRewardScreenAndThenLeftOutOfTheWindow) {
    Boot();
    const OfferModelPtr offer = Produce("BoostersOffer");
    Display(offer, "BoostersWindow");
    // Amounts of timers are compared with this starting value, so the test does not depend on how
    // many the player begins with.
    const int timers = Amount("Timer");
    Tap("BoostersWindow/PackProduct/Buy"); // The free crate comes first.
    Collect();
    WaitUntilGone("BoostersWindow");
    EXPECT_EQ(Amount("Timer"), timers + 1);

    // One pack does not finish the offer, so the same model is displayed again, with two of its
    // three products left.
    Display(offer, "BoostersWindow");
    EXPECT_EQ(ProductsShown("BoostersWindow"), 2u);
    Tap("BoostersWindow/PackProduct/Buy"); // 1200 coins, of the 1000 that the player has.
    WaitForWindow("AlertWindow");
    EXPECT_TRUE(TryFind("BoostersWindow"));
    EXPECT_EQ(Amount("Coin"), 1000);
    EXPECT_FALSE(offer->IsFulfill());
}

TEST_F(OfferWindowTest, AProductWithNothingToShowIsGrantedWithoutAScreenAndTheWindowGoesOn) {
    // The balance leaves one product, whose only reward entry is hidden. There is thus nothing for
    // a reward screen to show, and taking that product also completes the offer.
    Arrange = [&] {
        Backend().Publish("offer_BoostersOffer_balance", R"({"__type": "SegmentationOfferBalance", "Hash": "quiet",
            "Segmentation": [{"__type": "PluralProductOfferSegment", "GUID": "6c30d63a7f4f40ce8e31993f1db1a25d",
            "Products": [{"__type": "OfferProductBonus", "ID": "boosters_free", "Reward": {"Entries": [{"Item": {"Pack":
                {"__type": "ConsumablePack", "Reference": "3decbc4b0261478e9cf228b19fe242f4", "Amount": 1}},
                "View": {"Hidden": true}}]}}]}]})");
    };
    Boot();
    const OfferModelPtr offer = Produce("BoostersOffer");
    Display(offer, "BoostersWindow");
    EXPECT_EQ(ProductsShown("BoostersWindow"), 1u);
    const int timers = Amount("Timer");
    Tap("BoostersWindow/PackProduct/Buy");
    // The grant comes without a screen to collect from, so the offer's own state tells when it is
    // over.
    WaitUntil([&] { return offer->IsFulfill(); });
    WaitUntilGone("BoostersWindow");
    EXPECT_FALSE(TryFind("RewardScreen"));
    EXPECT_EQ(Amount("Timer"), timers + 1);
    // Nothing waits for a screen that never came: the map takes input, and the next window shows.
    Display(Produce("StarterOffer"), "StarterWindow");
}

TEST_F(OfferWindowTest, ACancelledPaymentLeavesTheWindowOpen) {
    Boot();
    const OfferModelPtr offer = Produce("StarterOffer");
    Display(offer, "StarterWindow");
    Tap("StarterWindow/Buy");
    Tap("TestSheet/Cancel");
    WaitForWindow("AlertWindow");
    EXPECT_TRUE(TryFind("StarterWindow"));
    EXPECT_EQ(Events("offer_purchase_cancel").size(), 1u);
    // The status is still Initial, so a cancelled payment has neither completed nor failed the
    // offer.
    EXPECT_EQ(offer->Status(), OfferStatus::Initial);
}

/// An alert stands over every window until it is closed, and takes every tap meanwhile: one beside its frame closes
/// it, and reaches nothing beneath.
TEST_F(OfferWindowTest, AnOfferNeitherOpensThroughAnAlertNorTakesItsTaps) {
    Boot();
    Produce("StarterOffer");
    WaitForWindow("StarterWindow");
    PressKey(Engine::Key::Escape);
    WaitUntilGone("StarterWindow");
    // Kept as a point of the screen, so that the later tap lands there whatever stands above the
    // widget.
    const Engine::Vec2 widget = ScreenPointOf(WaitFor("MetaHUD/StarterWidget"));
    const auto alert = [&] {
        WaitForInput();
        Get<Core::UI::WindowManager>().Show(Core::Purchasing::MakeFailureAlert());
        WaitForWindow("AlertWindow");
        RunFor(0.5); // Its veil takes taps a moment after it appears.
    };
    alert();
    Tap(widget);
    WaitUntilGone("AlertWindow");
    // Gives a window time to appear if the tap did reach the widget; checked at once, its absence
    // would prove nothing.
    RunFor(1);
    EXPECT_FALSE(TryFind("StarterWindow"));

    // Asked for while an alert is open, as an offer's trigger may: it opens in the alert's turn, beneath it.
    alert();
    Controller("StarterOffer")->ExecuteDisplay("Test");
    WaitFor("StarterWindow");
    RunFor(1);
    SaveCapture("offer-beneath-alert");
    // The same button is tapped twice. This first tap goes to the alert above and closes it, so no
    // payment sheet may follow; the second, with the alert gone, opens the sheet.
    Tap("StarterWindow/Buy");
    WaitUntilGone("AlertWindow");
    RunFor(1);
    EXPECT_FALSE(TryFind("TestSheet"));
    WaitForInput();
    Tap("StarterWindow/Buy");
    WaitFor("TestSheet/Pay");
    Logged().AllowError("[Purchase] Cancelled"); // The sheet goes down with the game.
}

TEST_F(OfferWindowTest, ClosingAContextWindowEndsTheOfferAsAFailure) {
    Boot();
    const OfferModelPtr offer = Produce("StarterOffer");
    WaitForInput();
    // The window's model is built by hand with the context template and given straight to the
    // window manager, so the source set on it is what the closing must report.
    auto window = std::make_shared<OfferWindowModel>(offer, "templates/offers/ContextOfferWindow");
    window->WithSource("level_lost");
    Get<Core::UI::WindowManager>().Show(window);
    WaitForWindow("ContextOfferWindow");
    PressKey(Engine::Key::Escape);
    WaitUntilGone("ContextOfferWindow");
    // Here Escape ends the offer, whereas the windows of the first test leave theirs unfulfilled
    // when closed the same way.
    EXPECT_EQ(offer->Status(), OfferStatus::Failure);
    EXPECT_EQ(Events("offer_fulfill").at(0)["source"], "level_lost");
    WaitUntilGone("MetaHUD/StarterWidget");
}

TEST_F(OfferWindowTest, TheWidgetRefusesWhileATutorialLocksTheScreenAndGoesWithItsOffer) {
    Boot();
    const OfferModelPtr offer = Produce("TreasureOffer"); // It does not show itself.
    Get<Core::UI::UITutorialLocker>().SetLock();
    Tap("MetaHUD/TreasureWidget/Button");
    WaitFor("TextNotice");
    RunFor(1);
    EXPECT_FALSE(TryFind("TreasureWindow"));
    Get<Core::UI::UITutorialLocker>().Unlock();
    WaitForInput();
    Tap("MetaHUD/TreasureWidget/Button");
    WaitForWindow("TreasureWindow");
    // One display is counted, so the tap that was refused under the lock left no trace in the
    // record.
    EXPECT_EQ(offer->Record()->DisplayCount(), 1);
    PressKey(Engine::Key::Escape);
    WaitUntilGone("TreasureWindow");

    offer->Fulfill(OfferStatus::Success, "test");
    WaitUntilGone("MetaHUD/TreasureWidget");
}

TEST_F(OfferWindowTest, AnOfferCountsDownOnTheMapAcrossARestart) {
    Boot();
    Produce("StarterOffer");
    const auto shown = [&] { return Find("MetaHUD/StarterWidget/Time/Label").GetComponent<Engine::Label>()->Text(); };
    WaitFor("MetaHUD/StarterWidget");
    RunFor(0.5);
    // Just under two days are left, which reads as one day and 23 hours.
    EXPECT_EQ(shown(), "1d 23h");
    Reboot();
    // One day in seconds. Just under 24 hours then remain, and the prefix "23h 5" accepts any
    // minute from 50 to 59, so the time that the restart takes does not matter.
    Jump(86400);
    WaitFor("MetaHUD/StarterWidget");
    RunFor(0.5);
    EXPECT_THAT(shown(), testing::StartsWith("23h 5"));
}

TEST_F(OfferWindowTest, AmongWidgetsOfOnePriorityTheLatestOfferStandsFirst) {
    Arrange = [&] {
        // Replaces the visual of Boosters to give it the priority that the comparison needs, while
        // its widget and window templates are named as usual.
        Backend().Publish("offer_BoostersOffer_visual", R"({"__type": "OfferVisual", "Hash": "even", "Components": [
            {"$type": "Game.Offers.SimpleOfferVisual, Game.Offers", "Priority": 10,
             "Widget": "templates/offers/BoostersWidget", "Window": "templates/offers/BoostersWindow"}]})");
    };
    Boot();
    Produce("BoostersOffer");
    // Sets the two offers apart in time, so that Starter is clearly the later one.
    RunFor(2);
    Produce("StarterOffer");
    Produce("VideoOffer");
    WaitFor("MetaHUD/VideoWidget");
    RunFor(1);
    // Starter precedes the older Boosters. Video is produced last and still stands last, so
    // priority is weighed before age.
    EXPECT_THAT(Widgets(), testing::ElementsAre("StarterWidget", "BoostersWidget", "VideoWidget"));
}

} // namespace

namespace {

/// Frames after the press on "Pay"; from the last of them on, the reward is stored.
class InterruptedOfferPurchaseTest : public Kit::ShippedOfferTest, public testing::WithParamInterface<int> {};

TEST_P(InterruptedOfferPurchaseTest, WhatWasPaidIsGrantedOnceAndEndsTheOffer) {
    Boot();
    // The ID is copied as text for the failure message, since the model goes with the run that is
    // killed below.
    const std::string offerID = Produce("StarterOffer")->ID();
    WaitForWindow("StarterWindow");
    Tap("StarterWindow/Buy");
    Press(ScreenPointOf(WaitFor("TestSheet/Pay")));
    // Set between press and release, so it applies to this payment. One and a half frames put the
    // store's answer between two frames instead of on the edge of one.
    Store().Latency = 1.5 * FrameSeconds;
    Release();
    Step(GetParam());
    // Read before the kill, and counts the payment whether the store still owes it or the profile
    // already holds it. The later checks follow from it: 0 means 100 gems and an Initial record, 1
    // means 400 gems and Success.
    const int paid = Store().PendingCount() + Payments();
    Logged().AllowError("[Purchase] Cancelled");
    Kill();

    Boot();
    WaitUntil([&] { return Store().PendingCount() == 0; });
    // The delivery was taken in the run before; its reward screen comes up as the map opens again.
    Reboot();
    // Without a payment there is no reward to collect, and waiting for one would fail the test.
    if (paid > 0) {
        Collect();
    }
    EXPECT_EQ(Payments(), paid);
    EXPECT_EQ(Amount("Gem"), 100 + 300 * paid);
    const auto record = Record<OfferProfile>().Get(Controller("StarterOffer")->Config()->Reference());
    ASSERT_TRUE(record);
    EXPECT_EQ(record->Purchases().size(), std::size_t(paid));
    EXPECT_EQ(record->Status(), paid > 0 ? OfferStatus::Success : OfferStatus::Initial) << offerID;
}

// The upper bound is excluded, so the frames tried are 0 to 4.
INSTANTIATE_TEST_SUITE_P(Frames, InterruptedOfferPurchaseTest, testing::Range(0, 5));

} // namespace
