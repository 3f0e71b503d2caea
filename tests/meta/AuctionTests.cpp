#include "app/Core.Profile/ProfileManager.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/json/JsonValue.h"
#include "engine/platform/FileSystem.h"
#include "foundation/Core.Common/Extensions/EntityExtensions.h"
#include "foundation/Core.Common/TimeMachine.h"
#include "foundation/Core.Common/TimeText.h"
#include "foundation/Core.Json/Json.h"
#include "interfaces/Core.Interface.Profile/Profile.h"
#include "meta/Game.Auction/AuctionNotificationProducer.h"
#include "meta/Game.Auction/UI/AppraiserRewardScreen.h"
#include "meta/Game.Auction/UI/AuctionWindowModel.h"
#include "meta/Game.Auction/UI/InventoryElementComponent.h"
#include "meta/Game.Auction/UI/TradeElementComponent.h"
#include "meta/Game.Saga/SagaProfile.h"
#include "tests/kit/game/LevelPlayer.h"
#include "tests/meta/MetaTest.h"
#include "ui/Core.Localization/LocalizationManager.h"
#include "ui/Core.UI/Layout/AnchorManager.h"
#include "ui/Core.UI/Veils/UITutorialLocker.h"

#include <boost/json.hpp>

namespace Game {

namespace {

using namespace Auction;

class AuctionTest : public MetaTest {
protected:
    void SetUp() override {
        MetaTest::SetUp();
        StartAfter(10);
    }

    AuctionManager& Manager() { return Get<AuctionManager>(); }
    TradeController& Trade() { return Get<TradeController>(); }
    TradeItemModel Slot(int index) { return Trade().GetModel().TradeItems.at(index); }
    std::vector<InventoryItemModel> Finds() { return Get<InventoryController>().GetModel().Items; }

    InventoryItemModel Win(const std::string& find, int worth = 100) {
        Get<Progression::IProgressionManager>().SetLevelSpend(worth);
        Hold("finds/" + find, Held("finds/" + find) + 1);
        return Finds().back();
    }

    /// A long row of finds of six kinds in turn, then the auction open on it; its entries in the row's order.
    std::vector<Ref<InventoryElementComponent>> OpenOnARowOf(int count) {
        const char* kinds[] = {"Crown", "Vase", "Teddy", "Violin", "Robot", "Globe"};
        for (int find = 0; find < count; ++find) {
            Win(kinds[find % 6], 100 + find);
        }
        Use("AuctionTab");
        return Find("Items").GetComponentsInChildren<InventoryElementComponent>();
    }
};

TEST_F(AuctionTest, ItStaysClosedForABeginnerAndItsTabCallsForNoTapWhateverHeHolds) {
    Win("Crown");
    StartAfter(2);
    ASSERT_TRUE(Manager().HasUpdates());
    RunFor(4);
    EXPECT_FALSE(TryFind("AuctionTab/Badge"));
    Use("AuctionTab");
    EXPECT_FALSE(TryFind("AuctionWindow"));
    EXPECT_THAT(Find("TextTooltip").GetComponentInChildren<Label>()->Text(), testing::HasSubstr(" 4 "));
    SaveCapture("auction-closed");

    // From the shop it says the same, and the shop stays.
    RunFor(4);
    Use("BankTab");
    WaitFor("BankWindow");
    RunFor(1);
    Use("AuctionTab");
    RunFor(1);
    EXPECT_FALSE(TryFind("AuctionWindow"));
    EXPECT_TRUE(TryFind("BankWindow"));
    ASSERT_TRUE(TryFind("TextTooltip"));
    EXPECT_THAT(Find("TextTooltip").GetComponentInChildren<Label>()->Text(), testing::HasSubstr(" 4 "));
}

TEST_F(AuctionTest, ItsTabAndTheShopsSayNoWithANoticeWhileATutorialHoldsTheScreen) {
    Get<UI::UITutorialLocker>().SetLock();
    for (const auto& [tab, window] : {std::pair{"AuctionTab", "AuctionWindow"}, std::pair{"BankTab", "BankWindow"}}) {
        SCOPED_TRACE(tab);
        Use(tab);
        EXPECT_FALSE(TryFind(window));
        EXPECT_EQ(TextOf("TextNotice/Label"), "Not unlocked yet!");
        RunFor(4);
    }
    Get<UI::UITutorialLocker>().Unlock();
    Use("AuctionTab");
    EXPECT_TRUE(TryFind("AuctionWindow"));

    // A refusal leaves the screen that was up as it was.
    RunFor(4);
    Get<UI::UITutorialLocker>().SetLock();
    Use("BankTab");
    RunFor(1);
    EXPECT_FALSE(TryFind("BankWindow"));
    EXPECT_TRUE(TryFind("AuctionWindow"));
    EXPECT_EQ(TextOf("TextNotice/Label"), "Not unlocked yet!");
    Get<UI::UITutorialLocker>().Unlock();
}

TEST_F(AuctionTest, TheFindsStandWholeJustAboveTheMenuOnAnyScreen) {
    for (const char* find : {"Crown", "Vase", "Teddy", "Violin", "Robot"}) {
        Win(find);
    }
    Use("AuctionTab");
    for (const Vec2i& size : {Vec2i(540, 960), Vec2i(411, 960), Vec2i(720, 960)}) {
        Platform::Current().Screen.Size = size;
        Settle();
        const float gap = ScreenRectOf(Find("Inventory").GetRect()).y - ScreenRectOf(Find("Menu").GetRect()).Max().y;
        EXPECT_LT(std::abs(gap), 0.04F * static_cast<float>(size.y)) << size.x;
        // A card is wholly in sight or wholly scrolled away, never cut at the edge, at either end of the row.
        const Rect finds = ScreenRectOf(Find("Finds").GetRect());
        for (const float swipe : {0.8f, -0.8f}) {
            const Vec2 middle = ScreenPointOf(Find("Finds"));
            const Vec2 half(float(size.x) * swipe / 2, 0);
            Drag(middle - half, middle + half);
            Drag(middle - half, middle + half);
            RunFor(3);
            Settle();
            SaveCapture(fmt::format("auction-finds-{}-{}", size.x, swipe < 0 ? "end" : "start"));
            for (const Ref<InventoryElementComponent>& card :
                 Find("Items").GetComponentsInChildren<InventoryElementComponent>()) {
                const Rect rect = ScreenRectOf(card->Owner().GetRect());
                EXPECT_TRUE((rect.x >= finds.x - 1 && rect.Max().x <= finds.Max().x + 1) ||
                            rect.x >= finds.Max().x - 1 || rect.Max().x <= finds.x + 1)
                    << size.x << ", " << swipe << ": " << rect.x << " to " << rect.Max().x << " in " << finds.x
                    << " to " << finds.Max().x;
            }
        }
    }
}

// An arrow at an end of the row of finds says that more lie past it, and goes once that end is in sight.
TEST_F(AuctionTest, AnArrowShowsWhereTheRowOfFindsGoesOn) {
    Win("Crown");
    Use("AuctionTab");
    EXPECT_FALSE(TryFind("MoreAtStart") || TryFind("MoreAtEnd"));
    PressKey(Key::Escape);
    Settle();
    for (const char* find : {"Vase", "Teddy", "Violin", "Robot"}) {
        Win(find);
    }
    Use("AuctionTab");
    for (const Vec2i& size : {Vec2i(540, 960), Vec2i(411, 960), Vec2i(720, 960)}) {
        Platform::Current().Screen.Size = size;
        Settle();
        const Rect panel = ScreenRectOf(Find("Inventory").GetRect());
        for (const float swipe : {0.8f, -0.8f}) {
            const Vec2 middle = ScreenPointOf(Find("Finds"));
            const Vec2 half(ScreenRectOf(Find("Finds").GetRect()).width * swipe / 2, 0);
            Drag(middle - half, middle + half);
            Drag(middle - half, middle + half);
            RunFor(3);
            Settle();
            const bool atStart = swipe > 0;
            EXPECT_EQ(!TryFind("MoreAtStart"), atStart) << size.x;
            EXPECT_EQ(!TryFind("MoreAtEnd"), !atStart) << size.x;
            // It stands in the panel's margin, clear of the buttons on the cards.
            const Rect arrow = ScreenRectOf(Find(atStart ? "MoreAtEnd" : "MoreAtStart").GetRect());
            EXPECT_TRUE(panel.Contains(arrow.Min()) && panel.Contains(arrow.Max())) << size.x;
            const Rect row = ScreenRectOf(Find("Finds").GetRect());
            for (const Ref<Button>& button : Find("Items").GetComponentsInChildren<Button>()) {
                const Rect shown = ScreenRectOf(button->Owner().GetRect());
                EXPECT_FALSE(row.Overlaps(shown) && arrow.Overlaps(shown)) << size.x;
            }
        }
    }
}

// The row closes up at once when a find is sold; a second quick tap, aimed at the find that has gone, does not sell
// the one that has moved under the finger. A tap that comes once it is seen there sells it.
TEST_F(AuctionTest, AFindThatMovesUnderTheFingerDoesNotTakeItsNextQuickTap) {
    Win("Crown");
    Win("Vase");
    const InventoryItemModel kept = Win("Teddy");
    Use("AuctionTab");
    const auto firstSell = [] {
        const auto cards = Find("Items").GetComponentsInChildren<InventoryElementComponent>();
        return ScreenPointOf(Require(cards.front()->Owner().FindDescendant("Sell")));
    };
    const Vec2 finger = firstSell();
    Tap(finger);
    ASSERT_EQ(Finds().size(), 2u);
    Step(6);
    ASSERT_EQ(firstSell(), finger) << "the row did not close up";
    Tap(finger);
    RunFor(0.5);
    EXPECT_EQ(Finds().size(), 2u);
    RunFor(1);
    Tap(finger);
    Settle();
    ASSERT_EQ(Finds().size(), 1u);
    EXPECT_EQ(Finds().front().ID, kept.ID);
}

TEST_F(AuctionTest, AFindIsSoldSpedUpAndClaimed) {
    for (const char* find : {"Crown", "Vase", "Teddy", "Violin", "Robot", "Globe"}) {
        Win(find);
    }
    const int coins = Held("Coin");
    const int gems = Held("Gem");
    Use("AuctionTab");
    Use("InventoryEntry/Sell");
    Use("Slot1/Add");
    EXPECT_EQ(Slot(0).ItemReference, Item("finds/Crown"));
    EXPECT_EQ(Slot(1).ItemReference, Item("finds/Vase"));
    EXPECT_EQ(Held("finds/Crown") + Held("finds/Vase"), 0);

    Jump(290);
    EXPECT_TRUE(TryFind("Slot0/Speedup/Price"));
    EXPECT_FALSE(TryFind("Slot0/Speedup/Free"));
    Use("Slot0/Speedup");
    SaveCapture("auction-speedup");
    Use("SpeedupWindow/Close");
    EXPECT_EQ(Held("Gem"), gems);
    Use("Slot0/Speedup");
    Use("SpeedupWindow/Confirm");
    EXPECT_EQ(Held("Gem"), gems - 10);
    Use("Slot2/Unlock");
    EXPECT_EQ(Held("Gem"), gems - 70);
    SaveCapture("auction");

    Use("Slot0/Claim");
    RunFor(1);
    SaveCapture("auction-sold");
    Use("AppraiserRewardScreen/Take");
    EXPECT_EQ(Held("Coin"), coins + 300);
    EXPECT_TRUE(TryFind("Slot0/Add"));
}

TEST_F(AuctionTest, ASaleEndsWhileTheGameIsClosedAndPaysOnlyOnce) {
    ASSERT_TRUE(Manager().TryBid(Win("Lamp"), -1));
    EXPECT_FALSE(Manager().HasUpdates());
    Quit();
    GetClock().Advance(600);
    Boot();
    ASSERT_EQ(Slot(0).State, TradeItemState::ReadyToClaim);
    EXPECT_TRUE(TryFind("AuctionTab/Badge"));

    const int coins = Held("Coin");
    const TradeItemModel sold = Slot(0);
    Trade().Claim(sold).Forget();
    Trade().Claim(sold).Forget();
    Settle();
    Reboot(); // With the reward screen still open.
    WaitFor("RewardScreen");
    RunFor(2);
    // It comes back as the sale it was.
    EXPECT_EQ(TextOf("RewardScreen/Title"), "Sold!");
    Tap(Vec2(270, 100));
    Settle();
    EXPECT_EQ(Held("Coin"), coins + 300);
}

TEST_F(AuctionTest, TheEntryThatIsSoldIsTheOneThatGoes) {
    const InventoryItemModel dear = Win("Ring", 2000);
    const InventoryItemModel cheap = Win("Ring", 1000);
    EXPECT_TRUE(Manager().TryBid(dear, -1));
    ASSERT_EQ(Finds().size(), 1u);
    EXPECT_EQ(Finds()[0].ID, cheap.ID);

    // Neither an entry that has gone, nor one whose item has, can be sold.
    Hold("finds/Ring", 0);
    const int appraisers = Held("Appraiser");
    for (const InventoryItemModel& entry : {dear, cheap}) {
        EXPECT_FALSE(Manager().TryBid(entry, -1));
        EXPECT_FALSE(Await(Manager().TryAppraiser(entry)));
    }
    EXPECT_EQ(Trade().FreeCount(), 1);
    EXPECT_EQ(Held("Appraiser"), appraisers);
}

TEST_F(AuctionTest, WhatCannotBePaidOrPlacedChangesNothing) {
    const auto shop = ListenToShop();
    Hold("Gem", 0);
    Manager().TryBid(Win("Camera"), 1);
    Manager().TryBid(Win("Camera"), -1);
    EXPECT_FALSE(Manager().TryBid(Win("Globe"), -1));
    WaitFor("TextNotice");
    EXPECT_EQ(Held("finds/Globe"), 1);

    EXPECT_FALSE(Trade().TryUnlock(Slot(2)));
    EXPECT_FALSE(Trade().TrySpeedup(Slot(0), false));
    EXPECT_EQ(Slot(2).State, TradeItemState::Locked);
    EXPECT_EQ(Slot(0).State, TradeItemState::InProcess);
    EXPECT_EQ(shop->Heard, (std::vector<std::string>{"slot_auction: Gem", "boost_auction: Gem"}));
}

TEST_F(AuctionTest, AnAppraiserWithoutVerdictsIsNotSpent) {
    Get<AuctionSettings>().AppraiserProbabilities.clear();
    const InventoryItemModel find = Win("Gramophone");
    const int appraisers = Held("Appraiser");
    ExpectError("The appraiser has no verdicts to give");
    EXPECT_FALSE(Await(Manager().TryAppraiser(find)));
    EXPECT_EQ(Held("Appraiser"), appraisers);
    EXPECT_EQ(Finds().size(), 1u);
}

TEST_F(AuctionTest, TheAppraiserPaysAtOnceAndIsOfferedWhenNoneIsLeft) {
    Get<AuctionSettings>().AppraiserProbabilities.resize(1);
    Hold("Appraiser", 0);
    Win("Gramophone");
    const int coins = Held("Coin");
    const int gems = Held("Gem");
    Use("AuctionTab");
    Use("InventoryEntry/Appraise");
    SaveCapture("auction-appraisers");
    Use("AppraiserPurchaseWindow/Confirm");
    EXPECT_EQ(Held("Gem"), gems - 40);

    Use("InventoryEntry/Appraise");
    PressKey(Key::Escape);
    Settle();
    SaveCapture("auction-verdict");
    Use("AppraiserResultWindow/Take");
    EXPECT_EQ(Held("Coin"), coins + 800);
    EXPECT_EQ(Held("Appraiser"), 2);
    EXPECT_TRUE(Finds().empty() && !TryFind("InventoryEntry"));
    RunFor(1);
    SaveCapture("auction-empty");
}

TEST_F(AuctionTest, AButtonThatATutorialSetsAsideLooksInactiveAndIgnoresTaps) {
    Hold("Appraiser", 2);
    Win("Crown");
    Use("AuctionTab");
    const auto look = [](std::string_view button) {
        return Find<UI::StateViewContainer>(fmt::format("InventoryEntry/{}", button)).State();
    };
    auto& entry = Find<InventoryElementComponent>("InventoryEntry");
    entry.MarkAsBidTutorial();
    Settle();
    SaveCapture("auction-bid-tutorial");
    EXPECT_EQ(look("Appraise"), "Inactive");
    EXPECT_EQ(look("Sell"), "Active");
    EXPECT_LT(Find<CanvasGroup>("InventoryEntry/Appraise").Alpha(), 1);

    // Its look, not only the button, refuses.
    auto& appraise = Find<Button>("InventoryEntry/Appraise");
    appraise.SetEnabled(true);
    appraise.SetInteractable(true);
    Use("InventoryEntry/Appraise");
    EXPECT_EQ(Held("Appraiser"), 2);
    EXPECT_FALSE(TryFind("AppraiserResultWindow") || TryFind("AppraiserPurchaseWindow"));

    // A later showing starts afresh; a sale takes both looks with the find.
    PressKey(Key::Escape);
    Settle();
    Use("AuctionTab");
    EXPECT_EQ(look("Appraise"), "Active");
    Use("InventoryEntry/Sell");
    EXPECT_FALSE(entry.Owner().IsActiveSelf());
    EXPECT_EQ(entry.BidState(), ButtonState::Inactive);
    EXPECT_EQ(entry.AppraiserState(), ButtonState::Inactive);
}

TEST_F(AuctionTest, AVacantSlotRefusesAPlayerWithoutFinds) {
    Use("AuctionTab");
    Use("Slot0/Add");
    EXPECT_EQ(Trade().FreeCount(), 2);
    EXPECT_TRUE(TryFind("Inventory/Empty"));
}

TEST_F(AuctionTest, ATutorialsSpeedUpIsFreeAndCannotBeRefused) {
    Manager().TryBid(Win("Painting"), -1);
    const int gems = Held("Gem");
    Use("AuctionTab");
    Find<TradeElementComponent>("Slot0/Trade").MarkAsFree();
    // The button says what the window will: it costs nothing.
    EXPECT_TRUE(TryFind("Slot0/Speedup/Free"));
    EXPECT_FALSE(TryFind("Slot0/Speedup/Price"));
    Use("Slot0/Speedup");
    // The clock goes on showing what is left of the sale, redrawn once a second.
    const std::int64_t left = Slot(0).CompletionTime - TimeMachine::NowUnixSeconds();
    EXPECT_LT(left, 600);
    EXPECT_THAT(TextOf("Slot0/Time"), testing::AnyOf(TimeText::Format(left, TimeFormat::timer_mm_ss, ":"),
                                                     TimeText::Format(left + 1, TimeFormat::timer_mm_ss, ":")));
    PressKey(Key::Escape);
    Use("SpeedupWindow/Confirm");
    EXPECT_EQ(Slot(0).State, TradeItemState::ReadyToClaim);
    EXPECT_EQ(Held("Gem"), gems);
}

TEST_F(AuctionTest, ItOpensAgainHoweverItWasClosed) {
    const auto windows = ListenToWindows();
    Use("AuctionTab");
    PressKey(Key::Escape);
    Settle();
    ASSERT_FALSE(TryFind("AuctionWindow"));
    Use("AuctionTab");
    ASSERT_TRUE(TryFind("AuctionWindow"));

    Use("AuctionWindow/Settings");
    ASSERT_TRUE(TryFind("SettingsWindow"));
    Use("SettingsWindow/Close");

    Use("HomeTab");
    ASSERT_FALSE(TryFind("AuctionWindow"));
    Get<EventDispatcher>().Dispatch(AuctionEvent::SHOW);
    WaitFor("AuctionWindow");

    // Called off, as the queue does with a window that it cuts short.
    windows->Last<AuctionWindowModel>().Destroy();
    Settle();
    ASSERT_FALSE(TryFind("AuctionWindow"));
    Use("AuctionTab");
    EXPECT_TRUE(TryFind("AuctionWindow"));

    // A change of state calls it off too, with the tab.
    Kit::LevelPlayer(*this).Enter();
}

TEST_F(AuctionTest, AClaimCutShortEmptiesItsSlotAndPaysLater) {
    ASSERT_TRUE(Manager().TryBid(Win("Lamp"), -1));
    GetClock().Advance(600);
    const int coins = Held("Coin");
    Use("AuctionTab");
    const auto windows = ListenToWindows();
    Use("Slot0/Claim");
    windows->Last<AppraiserRewardScreenModel>().Destroy();
    Settle();
    EXPECT_TRUE(TryFind("Slot0/Add"));
    EXPECT_FALSE(TryFind("Slot0/Claim"));
    EXPECT_EQ(Held("Coin"), coins);

    Reboot();
    WaitFor("RewardScreen");
    RunFor(2);
    Tap(Vec2(270, 100));
    Settle();
    EXPECT_EQ(Held("Coin"), coins + 300);
}

TEST_F(AuctionTest, AClockOrAProfileOutOfStepBreaksNothing) {
    ASSERT_TRUE(Manager().TryBid(Win("Lamp"), -1));
    Win("Vase");
    Record<Saga::SagaProfile>().SetBiomeIndex(9); // Beyond the biomes, as if the settings had lost some.
    constexpr std::int64_t Year = 365LL * 86'400'000;
    for (const std::int64_t jump : {-10 * Year, 100 * Year, -100 * Year}) {
        Quit();
        GetClock().SetUnixMilliseconds(GetClock().UnixMilliseconds() + jump);
        Boot();
        Use("AuctionTab");
        RunFor(2);
        Use("HomeTab");
        Use("BiomeProgress/Map");
        Use("MapWindow/Close");
        GetClock().SetUnixMilliseconds(GetClock().UnixMilliseconds() - jump / 10); // While it runs.
        RunFor(2);
        if (TryFind("CollectButton")) {
            Use("CollectButton");
        }
    }
    Quit();
    const std::string saved = FileSystem().Read(DataFolder() / "game" / "Profile.json");
    for (const std::string_view unsound : {"NaN", "Infinity", "\"Amount\":-", "\"CollectedAmount\":-"}) {
        EXPECT_EQ(saved.find(unsound), std::string::npos) << unsound;
    }
    Boot();
}

TEST_F(AuctionTest, ASaleKeepsItsTimeWhicheverWayTheLocalClockMoves) {
    Hold("Gem", 1000);
    ASSERT_TRUE(Manager().TryBid(Win("Lamp"), -1));
    const std::int64_t ends = TimeMachine::NowUnixSeconds() + 600;
    // Summer time, then the zones furthest west and east of where the sale began.
    for (const int zone : {3600, -11 * 3600, 14 * 3600}) {
        // A second sale, begun under the clock before the change, to be finished early under the new one.
        ASSERT_TRUE(Trade().TryBid(Win("Vase"), 1));
        Hold("finds/Vase", 0);
        Quit();
        GetClock().SetUtcOffsetSeconds(zone);
        GetClock().SetUnixMilliseconds(GetClock().UnixMilliseconds() + 60'000);
        Boot();
        ASSERT_EQ(Slot(0).State, TradeItemState::InProcess) << zone;
        const std::int64_t left = ends - TimeMachine::NowUnixSeconds();
        ASSERT_GT(left, 0) << zone;
        Use("AuctionTab");
        RunFor(1.5);
        EXPECT_EQ(std::stoi(TextOf("Slot0/Time")), left / 60) << zone; // Whole minutes, before the colon.
        EXPECT_LE(std::stoi(TextOf("Slot0/Speedup/Body/Row/Price/Value")), 20) << zone;
        Use("Slot0/Speedup");
        EXPECT_LE(std::stoi(TextOf("SpeedupWindow/Price/Value")), 20) << zone;
        Use("SpeedupWindow/Close");
        const auto due = Get<AuctionNotificationProducer>().ProduceNotification();
        ASSERT_EQ(due.size(), 1u) << zone;
        EXPECT_NEAR(double(due[0].Schedule.From), double(ends), 2) << zone;

        // What the speed-up charges is the price for the time that is really left.
        const int gems = Held("Gem");
        const int price = Trade().CountSpeedupPrice(Slot(1).CompletionTime - TimeMachine::NowUnixSeconds());
        ASSERT_GT(price, 10) << zone;
        Use("Slot1/Speedup");
        Use("SpeedupWindow/Confirm");
        EXPECT_EQ(Slot(1).State, TradeItemState::ReadyToClaim) << zone;
        EXPECT_EQ(gems - Held("Gem"), price) << zone;

        // A lesson that makes a free sale of a slot with none under way shows one that has just begun.
        Find<TradeElementComponent>("Slot2/Trade").MarkAsFree();
        EXPECT_EQ(TextOf("Slot2/Time"), "10:00") << zone;
        Use("HomeTab");
    }
}

TEST_F(AuctionTest, ASaleStoredOnTheLocalClockIsBroughtOntoUnixTimeOnce) {
    ASSERT_TRUE(Manager().TryBid(Win("Lamp"), -1));
    const std::int64_t ends = Slot(0).CompletionTime;
    for (const int zone : {3 * 3600, -5 * 3600}) {
        Quit();
        // As the earlier releases stored it: the wall clock's seconds, in a version before the change.
        const Path file = DataFolder() / "game" / Profile::FILE_NAME;
        auto stored = Engine::JsonValue::Parse(FileSystem().Read(file)).Tree();
        stored.as_object()["CurrentVersion"] = "1.1.0";
        auto& slot = stored.at_pointer("/Records/AuctionProfile/Trade/TradeItems/0").as_object();
        slot["CompletionTime"] = ends + zone;
        FileSystem().Write(file, boost::json::serialize(stored));
        GetClock().SetUtcOffsetSeconds(zone);
        Boot();
        EXPECT_EQ(Slot(0).CompletionTime, ends) << zone;
        EXPECT_EQ(Slot(0).State, TradeItemState::InProcess) << zone;
        Reboot();
        EXPECT_EQ(Slot(0).CompletionTime, ends) << "Converted twice in " << zone;
    }
    // A vacant slot has no time to convert.
    EXPECT_EQ(Slot(1).CompletionTime, 0);
}

TEST_F(AuctionTest, PricesRoundHalvesToEvenAndNeverFallBelowZero) {
    AuctionSettings& settings = Get<AuctionSettings>();
    settings.FinalRewardCoefficient = 0.5f;
    EXPECT_EQ(Trade().CalculateReward({.RewardAmount = 1001})->Amount(), 500);
    EXPECT_EQ(Trade().CalculateReward({.RewardAmount = 1003})->Amount(), 502);

    for (const auto& [eta, price] : {std::pair(-60, 0), {0, 0}, {300, 10}, {600, 20}}) {
        EXPECT_EQ(Trade().CountSpeedupPrice(eta), price) << eta;
    }
    settings.TradeTime = 0;
    EXPECT_EQ(Trade().CountSpeedupPrice(300), 0);
}

TEST_F(AuctionTest, NotificationsFollowTheShelves) {
    GetClock().SetUtcOffsetSeconds(3 * 3600);
    const auto& producer = Get<AuctionNotificationProducer>();
    EXPECT_TRUE(producer.ProduceNotification().empty());

    const InventoryItemModel find = Win("Telescope");
    EXPECT_EQ(producer.ProduceNotification().at(0).ID, "auction.notif.01");
    Manager().TryBid(find, -1);
    const auto due = producer.ProduceNotification();
    ASSERT_EQ(due.size(), 1u);
    EXPECT_EQ(due[0].Schedule.From, TimeMachine::NowUnixSeconds() + 600);
    EXPECT_TRUE(producer.ProduceNotification("meta.notif.01").empty());
}

TEST_F(AuctionTest, TheOpenWindowShowsEveryFindHeldAlsoOneThatCameMeanwhile) {
    const auto shown = [] { return GetActiveChildCount(Find("AuctionWindow/Items")); };
    Win("Vase");
    Use("AuctionTab");
    const InventoryItemModel crown = Win("Crown");
    Settle();
    EXPECT_EQ(shown(), 2);

    // With the first sold the other is still in sight, and it is the one that an empty shelf's button sells.
    Use("InventoryEntry/Sell");
    EXPECT_EQ(shown(), 1);
    EXPECT_FALSE(TryFind("Inventory/Empty"));
    Use("Slot1/Add");
    EXPECT_EQ(Slot(1).ItemReference, crown.ItemReference);
    EXPECT_EQ(shown(), 0);
    EXPECT_TRUE(TryFind("Inventory/Empty"));
}

TEST_F(AuctionTest, ALongRowListsEveryFindInOrderAndShowsOnlyThoseInSight) {
    const auto cards = OpenOnARowOf(36);
    ASSERT_EQ(cards.size(), 36u);
    const auto shown = [&](std::size_t card) {
        const Entity* part = cards.at(card)->Owner().Find("Card");
        return part && part->IsActiveSelf();
    };
    // Each card in sight shows, and those a view's width and more away do not.
    const auto checkSight = [&](std::string_view where) {
        const Rect finds = ScreenRectOf(Find("Finds").GetRect());
        int showing = 0;
        for (std::size_t card = 0; card < cards.size(); ++card) {
            const Rect rect = ScreenRectOf(cards[card]->Owner().GetRect());
            if (rect.Overlaps(finds)) {
                EXPECT_TRUE(shown(card)) << where << ", card " << card;
            } else if (rect.x > finds.Max().x + finds.width || rect.Max().x < finds.x - finds.width) {
                EXPECT_FALSE(shown(card)) << where << ", card " << card;
            }
            showing += shown(card);
        }
        EXPECT_LT(showing, 12) << where;
    };
    checkSight("start");
    EXPECT_TRUE(shown(0));
    EXPECT_FALSE(shown(35));

    for (int swipe = 0; swipe < 12; ++swipe) {
        const Vec2 middle = ScreenPointOf(Find("Finds"));
        Drag(middle + Vec2(200, 0), middle - Vec2(200, 0));
    }
    RunFor(3);
    Settle();
    checkSight("end");
    EXPECT_FALSE(shown(0));
    ASSERT_TRUE(shown(35));

    // The last card is the last find, and sells as it ever did.
    const InventoryItemModel last = Finds().back();
    Tap(Require(cards[35]->Owner().Find("Card")->Find("Sell")));
    Settle();
    EXPECT_EQ(Slot(0).ItemReference, last.ItemReference);
    ASSERT_EQ(Finds().size(), 35u);
    EXPECT_TRUE(std::ranges::none_of(Finds(), [&](const InventoryItemModel& find) { return find.ID == last.ID; }));
    EXPECT_FALSE(cards[35]->Owner().IsActiveSelf());
}

// A find's card is made the first time it comes into sight. What happened to its entry before then, a sale of the
// finds before it, a change of language or a lesson that sets a button aside, shows on it as it would have.
TEST_F(AuctionTest, ACardMadeAsItComesIntoSightShowsItsFindAsItStands) {
    const auto entries = OpenOnARowOf(40);
    ASSERT_EQ(entries.size(), 40u);
    const auto made = [&] {
        return std::ranges::count_if(entries, [](const auto& entry) { return entry->Card() != nullptr; });
    };
    EXPECT_LT(made(), 12) << "cards were made out of sight";
    // Every entry has its anchors from the start, the last entry's being the one that a lookup finds.
    EXPECT_EQ(UI::AnchorManager::GetAnchor("tutorial_inventory_item"), &entries.back()->Owner());
    EXPECT_EQ(Require(UI::AnchorManager::GetAnchor("inventory_bid_button_anchor")).Parent(), &entries.back()->Owner());
    ASSERT_EQ(entries.back()->Card(), nullptr);

    // The last find's lesson sets its appraiser aside while its card is still to be made, and the language changes.
    entries.back()->MarkAsBidTutorial();
    Await(Get<Localization::LocalizationManager>().Apply(Localization::Locale::AR));
    const std::string sell = Get<Localization::LocalizationManager>().Localize({"auction.button.sell"});
    ASSERT_NE(sell, "auction.button.sell");
    // Two finds sold from the front close the row up.
    for (int sale = 0; sale < 2; ++sale) {
        Use("Slot" + std::to_string(sale) + "/Add");
    }
    Settle();

    const auto expectShowsItsFind = [&](const InventoryElementComponent& entry, std::string_view where) {
        SCOPED_TRACE(fmt::format("{}, {}", where, entry.Model().ID));
        const InventoryCard& card = Require(entry.Card());
        const auto icon = Await(Items::LoadItemIcon(entry.Model().ItemReference));
        EXPECT_EQ(Require(card.Owner().Find("Find")->GetComponent<Image>()).GetSprite(), icon);
        EXPECT_EQ(Require(card.Owner().FindDescendant("Label")->GetComponent<TextBlock>()).Text(), sell);
    };
    const auto swipe = [&](float direction, int times) {
        for (int stroke = 0; stroke < times; ++stroke) {
            const Vec2 middle = ScreenPointOf(Find("Finds"));
            Drag(middle + Vec2(200 * direction, 0), middle - Vec2(200 * direction, 0));
            Step(2);
        }
        RunFor(3);
        Settle();
    };
    // Arabic lays the row out from the right: towards its end, and back to its start.
    for (const float direction : {-1.f, 1.f}) {
        swipe(direction, 14);
        for (const auto& entry : entries) {
            if (entry->Card() && entry->Card()->Owner().IsActiveSelf() && entry->Owner().IsActiveSelf()) {
                expectShowsItsFind(*entry, direction < 0 ? "end" : "start");
            }
        }
    }
    const InventoryElementComponent& last = *entries.back();
    ASSERT_NE(last.Card(), nullptr) << "the row never reached its end";
    EXPECT_EQ(last.AppraiserState(), ButtonState::Inactive);
    EXPECT_EQ(Find<UI::StateViewContainer>("InventoryEntry/Card/Appraise").State(), "Active")
        << "the first find's card should be untouched";
    const Entity& appraise = Require(last.Card()->Owner().Find("Appraise"));
    EXPECT_EQ(Require(appraise.GetComponent<UI::StateViewContainer>()).State(), "Inactive");
    EXPECT_FALSE(Require(appraise.GetComponent<Button>()).IsInteractable());
    EXPECT_EQ(Require(last.Card()->Owner().Find("Sell")->GetComponent<UI::StateViewContainer>()).State(), "Active");
    EXPECT_GT(made(), 12);
}

TEST_F(AuctionTest, EveryChangeToTheShelvesIsSavedWithTheFrameThatMadeIt) {
    const InventoryItemModel find = Win("Telescope");
    Hold("Gem", 1000);
    const struct {
        const char* Change;
        std::function<bool()> Make;
        int Slot;
        TradeItemState State;
    } changes[] = {
        {"a bid", [&] { return Trade().TryBid(find, 0); }, 0, TradeItemState::InProcess},
        {"a free speed-up", [&] { return Trade().TrySpeedup(Slot(0), true); }, 0, TradeItemState::ReadyToClaim},
        {"an unlock", [&] { return Trade().TryUnlock(Slot(2)); }, 2, TradeItemState::Vacant},
    };
    for (const auto& change : changes) {
        // Nothing else waits to be saved, so only the change itself can have marked the profile.
        Get<ProfileManager>().Flush();
        ASSERT_TRUE(change.Make()) << change.Change;
        Step();
        Kill();
        Boot();
        EXPECT_EQ(Slot(change.Slot).State, change.State) << change.Change;
    }
}

// A player with many finds saves about once a second while they stay as they are, so they are written once until they
// change; every save still holds them as they stand, in the text that the record read afresh gives.
TEST_F(AuctionTest, EverySaveHoldsTheFindsAsTheyStand) {
    const auto held = [&] {
        std::vector<std::string> ids;
        std::ranges::transform(Finds(), std::back_inserter(ids), &InventoryItemModel::ID);
        return ids;
    };
    // Kills the game once the profile as it stands is on the disk. A save asked for while the writer is busy waits for
    // it, for as many frames as the disk takes, so a frame gone by is no sign that anything has been written.
    const auto restart = [&] {
        ASSERT_TRUE(Get<ProfileManager>().Flush());
        Kill();
        Boot();
    };
    Win("Crown");
    Win("Vase");
    Step();
    const std::vector<std::string> first = held();
    for (int gems = 1; gems <= 3; ++gems) {
        Hold("Gem", gems);
        Step();
    }
    restart();
    ASSERT_EQ(held(), first);

    // A sale, then a win, each after a save that wrote the finds as they were.
    Hold("Gem", 10);
    ASSERT_TRUE(Get<ProfileManager>().Flush());
    ASSERT_TRUE(Manager().TryBid(Finds().front(), 0));
    Hold("Gem", 11);
    restart();
    ASSERT_EQ(held(), std::vector{first[1]});
    ASSERT_TRUE(Get<ProfileManager>().Flush());
    const InventoryItemModel teddy = Win("Teddy");
    Hold("Gem", 12);
    restart();
    EXPECT_EQ(held(), (std::vector{first[1], teddy.ID}));

    const AuctionProfile& record = *Require(Get<ProfileManager>().GetProfile()).Get<AuctionProfile>();
    for (const Formatting formatting : {Formatting::Compact, Formatting::Indented}) {
        for (const JsonSettings settings : {JsonSettings{}, JsonSettings::Plain()}) {
            const std::string text = Json::Serialize(record, formatting, settings);
            EXPECT_THAT(text, testing::HasSubstr(teddy.ID));
            EXPECT_EQ(text, Json::Serialize(*Json::Deserialize<AuctionProfile>(text), formatting, settings));
        }
    }
}

TEST_F(AuctionTest, TheRecordLeavesOutWhatIsAbsent) {
    AuctionProfile record;
    EXPECT_EQ(Json::Serialize(record, Formatting::Compact), R"({"Inventory":{"InventoryItems":[]}})");
    record.Init(0);
    EXPECT_EQ(Json::Serialize(record.Trade().TradeItems[7], Formatting::Compact),
              R"({"RewardAmount":0,"CompletionTime":0,"AnchorIndex":7,"State":3})");
}

} // namespace

} // namespace Game
