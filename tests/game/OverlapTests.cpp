#include "adverts/Game.Advert.Interstitial/InterstitialScreen.h"
#include "board/Game.CoreKernel.Tintrove/Windows/WinWindow.h"
#include "economy/Core.Items/ItemManager.h"
#include "economy/Core.Rewards/RewardManager.h"
#include "economy/Core.Rewards/UI/RewardScreenModel.h"
#include "economy/Core.Rewards/UI/RewardTooltipContent.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/text/Label.h"
#include "meta/Game.Auction/AuctionManager.h"
#include "meta/Game.Auction/UI/AppraiserRewardScreen.h"
#include "meta/Game.Progression/ProgressionProfile.h"
#include "meta/Game.Saga/Map/MapElement.h"
#include "meta/Game.Saga/Map/MapWindow.h"
#include "tests/kit/game/Amounts.h"
#include "tests/kit/game/Covers.h"
#include "tests/kit/game/LevelPlayer.h"
#include "tests/kit/game/ScreenShape.h"
#include "tests/kit/game/ServicesTest.h"
#include "ui/Core.UI/Screen/SafeArea.h"
#include "ui/Core.UI/Tooltips/TooltipController.h"
#include "ui/Core.UI/Windows/WindowManager.h"

using namespace Engine;

namespace {

using Kit::ScreenShape;

/// The box in screen pixels around a label's letters, if it draws any.
std::optional<Rect> InkOnScreen(Label& words) {
    std::optional<Rect> ink;
    for (const TextQuad& quad : words.Layout().Quads) {
        for (const Vec2& corner : quad.Corners) {
            const Vec2 world(words.Owner().TransformPoint(Vec3(corner, 0)));
            ink = ink ? ink->Union(Rect::FromCorners(world, world)) : Rect::FromCorners(world, world);
        }
    }
    const Canvas* canvas = words.Owner().GetComponentInParents<Canvas>();
    const Camera* camera = canvas ? canvas->GetCamera() : nullptr;
    return ink && camera ? BoundsOf(*ink, camera->WorldToScreenMatrix()) : ink;
}

/// Every picture and the ink of every amount of the rewards under `row` that does not lie whole inside `frame` and the
/// screen, each as
/// "Path: 12 to 1320 px across".
std::vector<std::string> RewardsOutside(Entity& row, const Rect& frame, Vec2i screen) {
    const Rect within = frame.Intersection(Rect{0, 0, float(screen.x), float(screen.y)});
    std::vector<std::string> outside;
    const auto check = [&](Entity& part, const Rect& shown) {
        constexpr float Slack = 1;
        if (shown.Min().x < within.Min().x - Slack || shown.Max().x > within.Max().x + Slack ||
            shown.Min().y < within.Min().y - Slack || shown.Max().y > within.Max().y + Slack) {
            outside.push_back(
                fmt::format("{}: {:.0f} to {:.0f} px across, {:.0f} to {:.0f} up, within {:.0f} to {:.0f}, "
                            "{:.0f} to {:.0f}",
                            part.PathInScene(), shown.Min().x, shown.Max().x, shown.Min().y, shown.Max().y,
                            within.Min().x, within.Max().x, within.Min().y, within.Max().y));
        }
    };
    const auto walk = [&](const auto& self, Entity& entity) -> void {
        if (!entity.IsActiveInHierarchy()) {
            return;
        }
        if (entity.Name() == "Icon") {
            check(entity, ScreenRectOf(entity.GetRect()));
        }
        Label* label = entity.GetComponent<Label>();
        if (label && label->IsEnabled()) {
            if (const std::optional<Rect> ink = InkOnScreen(*label)) {
                check(entity, *ink);
            }
        }
        for (const auto& child : entity.Children()) {
            self(self, *child);
        }
    };
    walk(walk, row);
    return outside;
}

/// What a player sees on a phone, a tall phone and a tablet, in a language that runs each way.
class OverlapTest : public Kit::OnEachShape<Kit::ServicesTest> {
protected:
    /// Whole inside the part of the screen that neither the notch nor a banner takes.
    static void ExpectInSight(std::string_view path) {
        const Rect safe = Core::UI::SafeArea::GetSafeArea();
        const Rect shown = ScreenRect(path);
        EXPECT_TRUE(shown.Min().y >= safe.Min().y - 1 && shown.Max().y <= safe.Max().y + 1)
            << path << " runs from " << shown.Min().y << " to " << shown.Max().y << " px, the safe area from "
            << safe.Min().y << " to " << safe.Max().y;
    }

    void Look(std::string_view picture) { SaveCapture(fmt::format("overlap-{}-{}", GetParam().Name, picture)); }

    /// For a player who has won the levels before it.
    void BootAt(int level) {
        Boot();
        Record<Game::Progression::ProgressionProfile>().SetLevelGlobalID(level);
        Reboot();
    }

    /// Nothing that takes a tap lies under a banner at the foot; a part that peeks out above it counts as under it.
    void ExpectNothingLiveUnderTheBanner(std::string_view screen) {
        Look(fmt::format("banner-{}", screen));
        const std::set<std::string> under = Kit::LiveButtonsUnderTheFootStrip();
        EXPECT_TRUE(under.empty()) << screen << ": " << fmt::format("{}", fmt::join(under, ", "))
                                   << " under the banner";
    }

    static Rect ScreenRect(std::string_view path) { return ScreenRectOf(Find(path).GetRect()); }

    static void ExpectApart(std::string_view one, std::string_view other) {
        EXPECT_FALSE(ScreenRect(one).Overlaps(ScreenRect(other))) << one << " lies over " << other;
    }

    /// The appraiser's words stand in the middle of his bubble, whose tail reaches out on his side, at his height.
    void ExpectWordsCentredAndATailToHim(std::string_view window) {
        const std::string hint = fmt::format("{}/Hint", window);
        const Rect bubble = ScreenRect(hint + "/Bubble");
        Label& words = Find<Label>(hint + "/Bubble/Words");
        const std::optional<Rect> ink = InkOnScreen(words);
        ASSERT_TRUE(ink) << "no words";
        const Rect shown = *ink;
        const float left = shown.Min().x - bubble.Min().x;
        const float right = bubble.Max().x - shown.Max().x;
        EXPECT_NEAR(left, right, 4) << "the words stand " << left << " px from the bubble's left and " << right
                                    << " px from its right";
        // His raised hand and the coin in it reach into the bubble: no letter may lie under them.
        const Rect appraiser = ScreenRect(hint + "/Appraiser");
        EXPECT_FALSE(shown.Overlaps(appraiser)) << "the words run under the appraiser's hand";

        Entity* tail = TryFind(hint + "/Bubble/Tail");
        ASSERT_TRUE(tail) << "the bubble has no tail";
        const Rect tip = ScreenRect(hint + "/Bubble/Tail");
        const bool onTheRight = appraiser.Center().x > bubble.Center().x;
        EXPECT_TRUE(onTheRight ? tip.Max().x > bubble.Max().x : tip.Min().x < bubble.Min().x)
            << "the tail does not reach out toward him";
        EXPECT_TRUE(tip.Center().y > appraiser.Min().y && tip.Center().y < appraiser.Max().y)
            << "the tail is not at his height";
    }
};

TEST_P(OverlapTest, TheCoinsThatABoostersWindowCallsUpLeaveTheLevelsCountersFree) {
    // The hammer is unlocked by then, and without one its button sells it.
    BootAt(4);
    Core::Items::ItemManager& items = Get<Core::Items::ItemManager>();
    const Core::Items::ItemReference hammer("settings/items/Hammer");
    items.Apply({Core::Items::Consumable(hammer, -items.GetAmount(hammer)), "test"});
    Kit::LevelPlayer player(*this);
    player.Enter();
    RunFor(1);
    Tap("HammerButton");
    WaitForWindow("BuyTrickWindow");
    RunFor(1);
    Look("booster");
    EXPECT_THAT(Kit::AmountsReadAsOne(Find("BuyTrickWindow")), testing::IsEmpty());
    // The level's counters beside each other, and the boosters' amounts and prices in their bar.
    EXPECT_THAT(Kit::AmountsReadAsOne(Find("Top")), testing::IsEmpty());
    EXPECT_THAT(
        Kit::AmountsReadAsOne(Find("HammerButton").Parent() ? *Find("HammerButton").Parent() : Find("HammerButton")),
        testing::IsEmpty());
    for (const char* counter : {"Top/Progress", "Top/Timer", "Top/Gems", "Top/Settings"}) {
        ExpectApart("Top/Coins", counter);
    }
}

// The clock runs while a booster waits for its tap or its word, so its banner stands clear of it, and the clock stands
// over the veil.
TEST_P(OverlapTest, EveryBoostersBannerLeavesTheRunningClockInSight) {
    // Every booster is unlocked by then.
    BootAt(8);
    Core::Items::ItemManager& items = Get<Core::Items::ItemManager>();
    for (const char* booster : {"Timer", "Hammer", "Magnet"}) {
        items.Apply({Core::Items::Consumable(Core::Items::ItemReference(fmt::format("settings/items/{}", booster)), 1),
                     "test"});
    }
    Kit::LevelPlayer player(*this);
    player.Enter();
    WaitForInput();
    for (const char* booster : {"Timer", "Hammer", "Magnet"}) {
        SCOPED_TRACE(booster);
        const std::string window = fmt::format("{}Window", booster);
        Tap(fmt::format("{}Button", booster));
        WaitForWindow(window);
        RunFor(1);
        ExpectNothingLiveUnderTheBanner(booster);
        ExpectApart(window + "/Frame", "Top/Timer");
        ExpectInSight(window + "/Frame");
        // The hammer's and the magnet's banners name the booster and say what to tap.
        for (const char* part : {"/Frame/Content/Title", "/Frame/Content/Words"}) {
            if (TryFind(window + part)) {
                ExpectInSight(window + part);
            }
        }
        const Canvas* lifted = Find("Top/Timer").GetComponent<Canvas>();
        EXPECT_TRUE(lifted && lifted->OverridesSorting()) << "the clock lies under the veil";
        Tap(window + "/Close");
        WaitUntilGone(window);
        WaitForInput();
    }
    EXPECT_FALSE(Find("Top/Timer").GetComponent<Canvas>()) << "the clock stays lifted";
}

// What the town shows of the ground below the road ends under the tabs, not as a sliver of water or of a sail above
// their dock, wherever the screen's shape puts the dock.
TEST_P(OverlapTest, TheTownLeavesNoSliverOfItsRiverAboveTheTabs) {
    Boot();
    WaitForInput();
    RunFor(1);
    Look("town");
    // The counters side by side at the top, the play button's price and the building's.
    EXPECT_THAT(Kit::AmountsReadAsOne(Find("MetaHUD")), testing::IsEmpty());
    const Bitmap picture = Capture();
    const Rect dock = ScreenRect("Menu/Dock");
    int water = 0;
    int seen = 0;
    // The band just above the dock, below the play button.
    for (int y = int(dock.Max().y) + 2; y < int(dock.Max().y) + 24; ++y) {
        for (int x = 0; x < picture.Width; ++x) {
            const Color pixel = picture.At(x, y);
            water += pixel.b > 0.75f && pixel.r < 0.45f && pixel.g > 0.45f && pixel.g < 0.8f;
            ++seen;
        }
    }
    EXPECT_LT(water, seen / 100) << water << " of " << seen << " pixels above the dock are the river's";
}

TEST_P(OverlapTest, TheShopsListEndsAboveItsRaisedTab) {
    BootAt(12);
    Tap("BankTab");
    WaitForWindow("BankWindow");
    RunFor(1);
    Look("shop");
    EXPECT_THAT(Kit::AmountsReadAsOne(Find("BankWindow")), testing::IsEmpty());
    for (const char* tab : {"BankTab/Body", "BankTab/Icon", "HomeTab/Body", "AuctionTab/Body"}) {
        ExpectApart("BankWindow/Scroll", tab);
    }
}

// The saleroom's shelves and the buttons on them, the price of a shelf still to be bought among them, stand clear of
// the panel of finds below them, also when a banner lifts that panel.
TEST_P(OverlapTest, TheFindsPanelLeavesEveryShelfAndItsPriceInSight) {
    BootAt(50);
    WaitForInput();
    Tap("AuctionTab");
    WaitForWindow("AuctionWindow");
    RunFor(1);
    Look("auction");
    const Rect finds = ScreenRect("Inventory");
    int buttons = 0;
    for (const Ref<Button>& button : Find("Shelves").GetComponentsInChildren<Button>()) {
        if (button->Owner().IsActiveInHierarchy()) {
            ++buttons;
            EXPECT_FALSE(ScreenRectOf(button->Owner().GetRect()).Overlaps(finds))
                << button->Owner().PathInScene() << " lies under the finds";
        }
    }
    EXPECT_GE(buttons, 8);
    ExpectInSight("Shelves/Slot4/Trade/Unlock");
    // The shelves' prices stand in rows, each shelf's beside the next one's, and beside the counters above them.
    EXPECT_THAT(Kit::AmountsReadAsOne(Find("AuctionWindow")), testing::IsEmpty());
}

// Lessons send the player to a tab by its word, so every tab carries it, lit or not, clear of its icon and its lock.
TEST_P(OverlapTest, EveryTabOfTheMenuCarriesItsWordClearOfItsIconAndItsLock) {
    Boot();
    RunFor(1);
    Look("menu");
    for (const char* tab : {"BankTab", "HomeTab", "AuctionTab"}) {
        SCOPED_TRACE(tab);
        const std::string label = fmt::format("Menu/Tabs/{}/Body/Label", tab);
        ASSERT_TRUE(Find(label).IsActiveInHierarchy());
        EXPECT_FALSE(Find<Label>(label).Text().empty());
        ExpectApart(label, fmt::format("Menu/Tabs/{}/Body/Icon", tab));
    }
    ASSERT_TRUE(Find("AuctionTab/Lock/Icon").IsActiveInHierarchy());
    ExpectApart("AuctionTab/Body/Label", "AuctionTab/Lock/Icon");
}

/// The bonus strip while it shows, or else the bill: the lowest of what the card tells.
float BottomOfTheBill() {
    const Rect bonus = ScreenRectOf(Kit::EngineTest::Find("WinWindow/Bonus").GetRect());
    return bonus.Size().y > 1 ? bonus.Min().y : ScreenRectOf(Kit::EngineTest::Find("WinWindow/Bill").GetRect()).Min().y;
}

/// A banner's strip is taken as the first win's card comes up.
TEST_P(OverlapTest, TheFirstWinsCardLeavesNoHoleAboveItsClaimAndItsHintAboveABanner) {
    Boot();
    Core::UI::SafeArea::RegisterUnsafeArea("banner", Core::AnchorPosition::BottomCenter, GetParam().Size.y / 12);
    Kit::LevelPlayer player(*this);
    player.Enter();
    player.PlayToEnd();
    // The appraiser's first remark waits for a tap, and his second points at the button.
    WaitFor("WinWindow/Hint");
    RunFor(2);
    Look("win-remark");
    ExpectWordsCentredAndATailToHim("WinWindow");
    // While the remark holds the button back, the card ends under its bill, with no room kept for the button.
    const float bill = ScreenRect("WinWindow/Bill").Size().y;
    EXPECT_LT(BottomOfTheBill() - ScreenRect("WinWindow/Content").Min().y, bill / 10) << "empty room under the bill";
    // The tap lets the card grow for what follows it, frame by frame, not at a jump.
    const float heldHeight = ScreenRect("WinWindow/Frame").Size().y;
    float height = heldHeight;
    float largestStep = 0;
    Press(ScreenPointOf(WaitFor("WinWindow")));
    Release();
    // Until the button has been in for half a second.
    for (int frame = 0, framesWithTheButton = 0; framesWithTheButton < 30 && frame < Patience * 60; ++frame) {
        const float now = ScreenRect("WinWindow/Frame").Size().y;
        largestStep = std::max(largestStep, std::abs(now - height));
        height = now;
        Step();
        framesWithTheButton += TryFind("WinWindow/Claim") ? 1 : 0;
    }
    ASSERT_TRUE(TryFind("WinWindow/Claim"));
    RunFor(0.5);
    Look("win");
    // The bill's amounts, the bonus's and the counters'.
    EXPECT_THAT(Kit::AmountsReadAsOne(Find("WinWindow")), testing::IsEmpty());
    EXPECT_GT(height, heldHeight + bill / 4) << "the card did not grow";
    EXPECT_LT(largestStep, (height - heldHeight) / 4) << "the card grew at a jump";
    ASSERT_TRUE(TryFind("WinWindow/Hint"));
    EXPECT_GE(ScreenRect("WinWindow/Hint").Min().y, Core::UI::SafeArea::GetSafeArea().Min().y - 1);
    const float gap = BottomOfTheBill() - ScreenRect("WinWindow/Claim").Max().y;
    EXPECT_GT(gap, 0) << "the button lies over the bill";
    EXPECT_LT(gap, ScreenRect("WinWindow/Claim").Size().y / 2);
    EXPECT_GE(ScreenRect("WinWindow/Claim").Min().y, ScreenRect("WinWindow/Content").Min().y - 1) << "no room for it";
    ExpectApart("WinWindow/Hint/Bubble", "WinWindow/Claim");
    Core::UI::SafeArea::UnregisterUnsafeArea("banner");
}

/// The second level holds a safe: cleared whole, it gives the player's first find, with the appraiser's surprise and
/// no button: a tap goes to the map.
TEST_P(OverlapTest, TheFirstFindsCardEndsUnderItsBonusWhileTheAppraisersSurpriseIsUp) {
    Boot();
    Kit::LevelPlayer player(*this);
    player.Enter();
    player.PlayToEnd();
    player.LeaveWinWindow();
    player.Enter();
    player.PlayToEnd();
    WaitFor("WinWindow/Hint");
    RunFor(2);
    Look("win-find");
    ExpectWordsCentredAndATailToHim("WinWindow");
    ASSERT_TRUE(TryFind("WinWindow/Find"));
    ASSERT_FALSE(TryFind("WinWindow/Claim"));
    const float bill = ScreenRect("WinWindow/Bill").Size().y;
    EXPECT_LT(BottomOfTheBill() - ScreenRect("WinWindow/Content").Min().y, bill / 10) << "empty room under the card";
    ExpectApart("WinWindow/Hint/Bubble", "WinWindow/Frame");
    Tap(WaitFor("WinWindow"));
    WaitForState(Core::GameStates::Meta);
}

// Wherever amounts stand side by side, each reads as its own: the saleroom with a find on sale, the card that tells
// what it was sold for, and the appraiser's price beside the appraisers held. The rows of rewards are read with the
// check that they stay inside their windows.
TEST_P(OverlapTest, EveryRowOfAmountsReadsAsSoManyAmounts) {
    BootAt(50);
    Core::UI::WindowManager& windows = Get<Core::UI::WindowManager>();
    WaitForInput();
    RunFor(1);
    WaitForInput();
    Get<Core::Items::ItemManager>().Apply(
        {Core::Items::Consumable(Core::Items::ItemReference("settings/auction/finds/Crown"), 1), "test"});
    Tap("AuctionTab");
    WaitForWindow("AuctionWindow");
    WaitForInput();
    Tap("InventoryEntry/Sell");
    WaitFor("Slot0/Clock/Time");
    RunFor(1);
    Look("amounts-saleroom");
    EXPECT_THAT(Kit::AmountsReadAsOne(Find("AuctionWindow")), testing::IsEmpty());
    windows.Show<Game::Auction::AppraiserRewardScreenModel>(Core::Items::ItemReference("settings/auction/finds/Crown"),
                                                            12500, Core::Items::ItemReference("settings/items/Coin"));
    WaitForWindow("AppraiserRewardScreen");
    RunFor(2);
    Look("amounts-sold");
    EXPECT_THAT(Kit::AmountsReadAsOne(Find("AppraiserRewardScreen")), testing::IsEmpty());
    Tap("AppraiserRewardScreen/Take");
    WaitUntilGone("AppraiserRewardScreen");

    WaitForInput();
    Get<Game::Auction::AuctionManager>().PurchaseAppraiser().Forget();
    WaitForWindow("AppraiserPurchaseWindow");
    RunFor(1);
    Look("amounts-appraiser");
    EXPECT_THAT(Kit::AmountsReadAsOne(Find("AppraiserPurchaseWindow")), testing::IsEmpty());
}

// Every reward's picture and amount in a row of rewards lies inside its window and the screen, however many rewards
// the row holds, and its amounts read apart; five are the most that a chest of the shop gives.
TEST_P(OverlapTest, EveryRowOfRewardsStaysInsideItsWindow) {
    BootAt(50);
    Core::UI::WindowManager& windows = Get<Core::UI::WindowManager>();
    WaitForInput();
    RunFor(1);
    const Vec2i screen = GetParam().Size;
    const Rect whole{0, 0, float(screen.x), float(screen.y)};
    for (const int count : {1, 5, 7}) {
        SCOPED_TRACE(fmt::format("{} rewards", count));
        Core::Items::Packs packs;
        for (const auto& [item, amount] : std::vector<std::pair<const char*, int>>{{"Coin", 15000},
                                                                                   {"Gem", 1500},
                                                                                   {"Hammer", 5},
                                                                                   {"Magnet", 5},
                                                                                   {"Timer", 5},
                                                                                   {"Brick", 3},
                                                                                   {"AdToken", 2}}) {
            if (std::ssize(packs) < count) {
                packs.push_back(Core::Items::Consumable(
                    Core::Items::ItemReference(fmt::format("settings/items/{}", item)), amount));
            }
        }
        const auto reward = std::make_shared<Core::Rewards::Reward>(packs);

        WaitForInput();
        windows.Show<Game::Interstitial::InterstitialScreenModel>(reward->Entries(), 30,
                                                                  "templates/adverts/InterstitialScreen");
        WaitForWindow("InterstitialScreen");
        RunFor(1);
        Look(fmt::format("rewards-{}-interstitial", count));
        EXPECT_THAT(RewardsOutside(Find("InterstitialScreen/Frame/Content/Gift"),
                                   ScreenRect("InterstitialScreen/Frame"), screen),
                    testing::IsEmpty());
        EXPECT_THAT(Kit::AmountsReadAsOne(Find("InterstitialScreen/Frame/Content/Gift")), testing::IsEmpty());
        windows.Hide<Game::Interstitial::InterstitialScreen>();
        WaitUntilGone("InterstitialScreen");

        WaitForInput();
        const Core::Rewards::RewardModel model(Core::Rewards::RewardModel::RewardList{reward}, "test");
        Get<Core::Rewards::RewardManager>().StoreAndApply(
            model, std::make_shared<Core::Rewards::RewardScreenModel>(model.Rewards));
        WaitFor("RewardEntry");
        WaitForInput();
        RunFor(1);
        Look(fmt::format("rewards-{}-screen", count));
        EXPECT_THAT(RewardsOutside(Find("RewardScreen/Content/Entries"), whole, screen), testing::IsEmpty());
        EXPECT_THAT(Kit::AmountsReadAsOne(Find("RewardScreen")), testing::IsEmpty());
        Tap("RewardScreen");
        WaitUntilGone("RewardScreen");

        WaitForInput();
        const auto tooltip =
            std::make_shared<Core::UI::TooltipModel>(Find("MetaHUD/CoinWidget"), Core::UI::TooltipPosition::Below);
        tooltip->AddContentText("rewardScreen.header")
            .AddContent(std::make_shared<Core::Rewards::RewardTooltipContentInjection>(reward, "", 1));
        Await(Get<Core::UI::TooltipController>().Show(tooltip)->ShowCompletion());
        RunFor(0.5);
        Look(fmt::format("rewards-{}-tooltip", count));
        Entity& content = Find("RewardTooltipContent");
        EXPECT_THAT(RewardsOutside(content, ScreenRectOf(content.Parent()->GetRect()), screen), testing::IsEmpty());
        EXPECT_THAT(Kit::AmountsReadAsOne(content), testing::IsEmpty());
        Get<Core::UI::TooltipController>().Hide();
        WaitUntilGone("RewardTooltipContent");
        RunFor(0.5);
    }
}

// The islands still to come, at the top of the world map, stand clear of its title's ribbon.
TEST_P(OverlapTest, TheWorldMapsIslandsStandClearOfItsTitle) {
    Boot();
    WaitForInput();
    Get<Core::UI::WindowManager>().Show<Game::Saga::MapWindowModel>(
        CurrentContainer().Resolve<Game::Saga::SagaSettings>(), false, false);
    WaitForWindow("MapWindow");
    RunFor(1.5);
    Look("map");
    const Rect ribbon = ScreenRect("MapWindow/Ribbon");
    int islands = 0;
    for (const auto& island : Find("MapWindow/Path").GetComponentsInChildren<Game::Saga::MapStop>()) {
        ++islands;
        const Rect body = ScreenRectOf(Require(island->Owner().FindDescendant("Body")).GetRect());
        EXPECT_FALSE(body.Overlaps(ribbon)) << island->Owner().PathInScene() << " runs up to " << body.Max().y
                                            << " px, the ribbon down to " << ribbon.Min().y;
    }
    EXPECT_GE(islands, 5);
}

INSTANTIATE_TEST_SUITE_P(Shapes, OverlapTest, testing::ValuesIn(Kit::LookShapes()), testing::PrintToStringParamName());

using BannerTest = OverlapTest;

// A player who has played a while sees the banner on every screen and window: the town, the world map with its
// district's gift, the shop, the saleroom, the windows over them, a level and its card. The boosters' banners are
// looked at with the clock, and the offers' windows with the offers' tests.
TEST_P(BannerTest, NoScreenOrWindowLeavesALiveButtonUnderTheAdvertBanner) {
    BootAt(50);
    Core::UI::WindowManager& windows = Get<Core::UI::WindowManager>();
    WaitForInput();
    RunFor(1);
    ExpectNothingLiveUnderTheBanner("town");

    Tap("BiomeProgress/Map");
    WaitForWindow("MapWindow");
    RunFor(1.5);
    ASSERT_TRUE(Find("MapWindow/Gift").IsActiveInHierarchy());
    ExpectNothingLiveUnderTheBanner("map");
    windows.Hide<Game::Saga::MapWindow>();
    WaitUntilGone("MapWindow");

    for (const char* tab : {"BankTab", "AuctionTab"}) {
        WaitForInput();
        Tap(tab);
        RunFor(1.5);
        ExpectNothingLiveUnderTheBanner(tab);
        Tap("HomeTab");
        RunFor(1);
    }

    WaitForInput();
    Tap("MetaHUD/Settings");
    WaitForWindow("SettingsWindow");
    RunFor(1);
    ExpectNothingLiveUnderTheBanner("settings");
    Tap("SettingsWindow/Close");
    WaitUntilGone("SettingsWindow");

    WaitForInput();
    Get<Game::Auction::AuctionManager>().PurchaseAppraiser().Forget();
    WaitForWindow("AppraiserPurchaseWindow");
    RunFor(1);
    ExpectNothingLiveUnderTheBanner("appraiser");
    Tap("AppraiserPurchaseWindow/Close");
    WaitUntilGone("AppraiserPurchaseWindow");

    WaitForInput();
    windows.Show<Game::Auction::AppraiserRewardScreenModel>(Core::Items::ItemReference("settings/auction/finds/Crown"),
                                                            2500, Core::Items::ItemReference("settings/items/Coin"));
    WaitForWindow("AppraiserRewardScreen");
    RunFor(2);
    ExpectNothingLiveUnderTheBanner("sold");
    Tap("AppraiserRewardScreen/Take");
    WaitUntilGone("AppraiserRewardScreen");

    Kit::LevelPlayer(*this).Enter();
    WaitForInput();
    RunFor(1);
    ExpectNothingLiveUnderTheBanner("level");
    const auto win = windows.Show<Game::CoreKernel::TintroveCore::WinWindowModel>(100, 130, 30, 0, 3,
                                                                                  Core::Items::ItemReference(), false);
    Await(win->ShowCompletion(), 8);
    RunFor(2);
    ExpectNothingLiveUnderTheBanner("win");
}

INSTANTIATE_TEST_SUITE_P(Shapes, BannerTest, testing::ValuesIn(Kit::BannerLookShapes()),
                         testing::PrintToStringParamName());

} // namespace
