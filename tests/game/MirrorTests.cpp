#include "board/Game.CoreKernel.Tintrove/Windows/WinWindow.h"
#include "economy/Core.Items/ItemManager.h"
#include "economy/Core.Rewards/RewardManager.h"
#include "economy/Core.Rewards/UI/RewardEntryView.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/text/Label.h"
#include "interfaces/Game.Interface.Bank/IBankManager.h"
#include "meta/Game.Auction/AuctionManager.h"
#include "meta/Game.Auction/InventoryController.h"
#include "meta/Game.Auction/TradeController.h"
#include "meta/Game.Auction/UI/AppraiserRewardScreen.h"
#include "meta/Game.Auction/UI/AuctionWindow.h"
#include "meta/Game.Progression/ProgressionProfile.h"
#include "meta/Game.Saga/Map/MapWindow.h"
#include "shop/Game.Offers/OfferManager.h"
#include "shop/Game.Offers/UI/OfferWidget.h"
#include "tests/kit/game/LevelPlayer.h"
#include "tests/kit/game/ScreenShape.h"
#include "tests/kit/game/ServicesTest.h"
#include "tutorial/Game.Advisor/VeilWindowModels.h"
#include "ui/Core.Localization/RTLComponent.h"
#include "ui/Core.UI/Windows/UIContainer.h"
#include "ui/Core.UI/Windows/WindowManager.h"

using namespace Engine;

namespace {

using Kit::ScreenShape;

/// Two parts of a screen that English shows in this order from left to right, and Arabic from right to left.
struct Sides {
    Entity* First;
    Entity* Second;
};

class MirrorTest : public Kit::OnEachShape<Kit::ServicesTest> {
protected:
    bool IsArabic() const { return std::string_view(GetParam().Language) == "ar"; }

    static Entity& Child(std::string_view list, int index) {
        Entity& parent = Find(list);
        EXPECT_GT(int(parent.Children().size()), index) << list;
        return *At(parent.Children(), index);
    }

    /// A part found by its name under a screen's part, shown or not.
    static Entity& Inside(std::string_view part, std::string_view name) {
        Entity* found = Find(part).FindDescendant(name);
        EXPECT_TRUE(found) << part << " has no " << name;
        return Require(found);
    }

    /// A template laid out off screen, with the sides that the language gives it, as the pool hands a window out.
    Entity& InstantiateWithSides(const Template& asset) {
        Entity& entity = asset.InstantiateInactive(&Find("CanvasUI"));
        for (const auto& component :
             entity.GetComponentsInChildren<Core::Localization::RTLComponent>(Search::IncludeInactive)) {
            CurrentContainer().InjectInto(*component.Lock());
        }
        return entity;
    }

    void ExpectSides(const Sides& sides) {
        const float first = ScreenPointOf(Require(sides.First)).x;
        const float second = ScreenPointOf(Require(sides.Second)).x;
        SCOPED_TRACE(fmt::format("{} and {}", sides.First->PathInScene(), sides.Second->PathInScene()));
        EXPECT_EQ(first > second, IsArabic()) << first << " " << second;
    }
};

/// How to reach a screen, and which of its parts change sides. A screen is left by its close button, which is tapped
/// where it shows.
struct Screen {
    std::string_view Name;
    std::string_view Root;
    std::function<void(MirrorTest&)> Open;
    std::function<std::vector<Sides>()> Parts;
    /// Whether no two of its texts may touch.
    bool Apart = true;
    /// For a screen without a close button.
    std::function<void(MirrorTest&)> Close;
};

TEST_P(MirrorTest, ArabicReadsTheHUDsTheMenuTheWindowsTheShopTheAuctionAndEveryCloseButtonFromTheRight) {
    Boot();
    const std::vector<Screen> screens = {
        {"town", "MetaHUD/Top", [](MirrorTest&) {},
         [] {
             return std::vector<Sides>{
                 {&Find("MetaHUD/CoinWidget"), &Find("MetaHUD/GemWidget")},
                 {&Find("MetaHUD/GemWidget"), &Find("MetaHUD/BrickWidget")},
                 {&Find("MetaHUD/BrickWidget"), &Find("MetaHUD/Settings")},
                 {&Find("MetaHUD/CoinWidget/Icon"), &Find("MetaHUD/CoinWidget/Value")},
                 {&Find("Menu/Tabs/BankTab"), &Find("Menu/Tabs/HomeTab")},
                 {&Find("Menu/Tabs/HomeTab"), &Find("Menu/Tabs/AuctionTab")},
                 // The pawnshop's till stands over the shop's tab, whichever way the tabs run.
                 {&Inside("MetaHUD", "CollectButton"), &Find("MetaHUD/PlayButton")},
                 {&Find("PlayButton/Body/Price/Icon"), &Find("PlayButton/Body/Price/Value")},
             };
         }},
        {"appraiser", "AppraiserPurchaseWindow",
         [](MirrorTest& test) {
             test.Get<Game::Auction::AuctionManager>().PurchaseAppraiser().Forget();
             test.WaitForWindow("AppraiserPurchaseWindow");
             test.RunFor(1);
         },
         [] {
             return std::vector<Sides>{
                 {&Find("AppraiserPurchaseWindow/Appraiser"), &Find("AppraiserPurchaseWindow/Subject")},
             };
         }},
        {"sold", "AppraiserRewardScreen",
         [](MirrorTest& test) {
             test.Get<Core::UI::WindowManager>().Show<Game::Auction::AppraiserRewardScreenModel>(
                 Core::Items::ItemReference("settings/auction/finds/Crown"), 2500,
                 Core::Items::ItemReference("settings/items/Coin"));
             test.WaitForWindow("AppraiserRewardScreen");
             test.RunFor(2);
         },
         [] { return std::vector<Sides>{{&Find("Proceeds/Icon"), &Find("Proceeds/Value")}}; }, true,
         [](MirrorTest& test) { test.Tap("AppraiserRewardScreen/Take"); }},
        // The finds are listed in the order in which they were won.
        {"auction", "AuctionWindow",
         [](MirrorTest& test) {
             for (const char* find : {"Crown", "Vase", "Teddy"}) {
                 const Core::Items::ItemReference item(fmt::format("settings/auction/finds/{}", find));
                 test.Get<Core::Items::ItemManager>().Apply({Core::Items::Consumable(item, 1), "test"});
             }
             test.Get<Core::UI::WindowManager>().Show<Game::Auction::AuctionWindowModel>(
                 test.Get<Game::Auction::TradeController>().GetModel(),
                 test.Get<Game::Auction::InventoryController>().GetModel());
             test.WaitForWindow("AuctionWindow");
             test.RunFor(1);
         },
         [] {
             return std::vector<Sides>{
                 {&Find("Inventory/Title"), &Find("Inventory/Appraisers")},
                 {&Find("Inventory/Appraisers/Icon"), &Find("Inventory/Appraisers/Value")},
                 {&Child("Finds/Items", 0), &Child("Finds/Items", 1)},
                 {&Child("Finds/Items", 1), &Child("Finds/Items", 2)},
             };
         },
         true, [](MirrorTest& test) { test.Get<Core::UI::WindowManager>().Hide<Game::Auction::AuctionWindow>(); }},
        // Coins and gems share the currencies' row, the boosters the row below it; each row fills from the side
        // where the language starts.
        {"reward", "RewardScreen",
         [](MirrorTest& test) {
             Core::Items::Packs packs;
             for (const auto& [item, amount] :
                  {std::pair{"Coin", 200}, {"Gem", 15}, {"Hammer", 2}, {"Magnet", 1}, {"Timer", 3}}) {
                 packs.push_back(Core::Items::Consumable(
                     Core::Items::ItemReference(fmt::format("settings/items/{}", item)), amount));
             }
             const Core::Rewards::RewardModel model(
                 Core::Rewards::RewardModel::RewardList{std::make_shared<Core::Rewards::Reward>(packs)}, "test");
             test.Get<Core::Rewards::RewardManager>().StoreAndApply(
                 model, std::make_shared<Core::Rewards::RewardScreenModel>(model.Rewards));
             test.WaitFor("RewardEntry");
             test.WaitForInput();
             test.RunFor(1);
         },
         [] {
             std::vector<Entity*> entries;
             for (const auto& view : Scene::Current().FindComponents<Core::Rewards::RewardEntryView>()) {
                 entries.push_back(&view->Owner());
             }
             EXPECT_EQ(entries.size(), 5U);
             entries.resize(5, nullptr);
             return std::vector<Sides>{{entries[0], entries[1]}, {entries[2], entries[3]}, {entries[3], entries[4]}};
         },
         true, [](MirrorTest& test) { test.Tap("RewardScreen"); }},
        // The first find offered goes on the first shelf, which Arabic puts at the top right, and the shelf's clock
        // starts.
        {"saleroom", "AuctionWindow",
         [](MirrorTest& test) {
             test.Get<Core::UI::WindowManager>().Show<Game::Auction::AuctionWindowModel>(
                 test.Get<Game::Auction::TradeController>().GetModel(),
                 test.Get<Game::Auction::InventoryController>().GetModel());
             test.WaitForWindow("AuctionWindow");
             test.WaitForInput();
             test.Tap("InventoryEntry/Sell");
             test.WaitFor("Slot0/Clock/Time");
             test.RunFor(1);
         },
         [] {
             return std::vector<Sides>{
                 {&Find("Slot0"), &Find("Slot1")},
                 {&Find("Slot1"), &Find("Slot3")},
                 {&Find("Slot4"), &Find("Slot7")},
                 {&Find("Slot0/Clock/Icon"), &Find("Slot0/Clock/Time")},
                 {&Find("Slot0/Proceeds/Icon"), &Find("Slot0/Proceeds/Value")},
                 {&Find("Slot2/Unlock/Body/Price/Icon"), &Find("Slot2/Unlock/Body/Price/Value")},
                 {&Inside("Slot0/Speedup", "Bolt"), &Inside("Slot0/Speedup", "Price")},
                 {&Inside("Slot0/Speedup", "Price/Icon"), &Inside("Slot0/Speedup", "Price/Value")},
             };
         },
         true, [](MirrorTest& test) { test.Get<Core::UI::WindowManager>().Hide<Game::Auction::AuctionWindow>(); }},
        {"settings", "SettingsWindow",
         [](MirrorTest& test) {
             test.Tap("MetaHUD/Settings");
             test.WaitForWindow("SettingsWindow");
         },
         [] { return std::vector<Sides>{{&Find("SettingsWindow/Frame/Ribbon"), &Find("SettingsWindow/Close")}}; }},
        {"map", "MapWindow",
         [](MirrorTest& test) {
             test.Get<Core::UI::WindowManager>().Show<Game::Saga::MapWindowModel>(
                 test.CurrentContainer().Resolve<Game::Saga::SagaSettings>(), false, false);
             test.WaitForWindow("MapWindow");
         },
         [] { return std::vector<Sides>{{&Find("MapWindow/Ribbon"), &Find("MapWindow/Close")}}; }},
        {"shop", "BankWindow",
         [](MirrorTest& test) {
             test.Get<Game::Bank::IBankManager>().Show("test", Game::Bank::BankReason::User,
                                                       Game::Bank::BankOption::ShowClose, {});
             test.WaitForWindow("BankWindow");
             test.RunFor(1);
         },
         [] {
             return std::vector<Sides>{
                 {&Child("Gems/List", 0), &Child("Gems/List", 1)},
                 {&Child("Coins/List", 0), &Child("Coins/List", 1)},
                 {&Find("Gems/Badges"), &Find("Gems/Picture")},
                 {&Find("Boosters/Picture"), &Find("Boosters/Buy")},
                 {&Find("Bundles/Picture"), &Find("Bundles/Buy")},
                 {&Find("MetaHUD/CoinWidget"), &Find("BankWindow/Close")},
             };
         }},
        // The timer's echo lies on its digits.
        {"level", "CoreHUD/Top",
         [](MirrorTest& test) {
             Kit::LevelPlayer(test).Enter();
             test.WaitFor("CoreHUD/Progress");
             test.RunFor(2);
         },
         [] {
             return std::vector<Sides>{
                 {&Find("CoreHUD/Gems"), &Find("CoreHUD/Settings")},
                 {&Find("CoreHUD/Timer/Clock"), &Find("CoreHUD/Timer/Digits")},
                 {&Find("CoreHUD/Progress/Coin"), &Find("CoreHUD/Progress")},
                 {&Find("Tricks/TimerButton"), &Find("Tricks/HammerButton")},
                 {&Find("Tricks/HammerButton"), &Find("Tricks/MagnetButton")},
             };
         },
         false},
        // Over the level that the HUD's check has entered.
        {"win", "WinWindow",
         [](MirrorTest& test) {
             const auto window =
                 test.Get<Core::UI::WindowManager>().Show<Game::CoreKernel::TintroveCore::WinWindowModel>(
                     100, 130, 30, 0, 3, Core::Items::ItemReference(), false);
             test.Await(window->ShowCompletion(), 8);
             test.RunFor(2);
         },
         [] {
             return std::vector<Sides>{
                 {&Find("WinWindow/Cost/Name"), &Find("WinWindow/Cost/Value")},
                 {&Find("WinWindow/Bonus/Name"), &Find("WinWindow/Coins/Value")},
                 {&Find("WinWindow/Coins/Value"), &Find("WinWindow/Bricks/Value")},
             };
         }},
    };
    for (const Screen& screen : screens) {
        SCOPED_TRACE(screen.Name);
        WaitForInput();
        screen.Open(*this);
        SaveCapture(fmt::format("mirror-{}-{}", GetParam().Name, screen.Name));
        for (const Sides& sides : screen.Parts()) {
            ExpectSides(sides);
        }
        ExpectTextsAndPicturesReadable(Find(screen.Root));
        if (screen.Apart) {
            ExpectTextsApart(Find(screen.Root));
        }
        if (screen.Close) {
            WaitForInput();
            screen.Close(*this);
            WaitUntilGone(screen.Root);
        } else if (Entity* close = TryFind(fmt::format("{}/Close", screen.Root))) {
            WaitForInput();
            Tap(*close);
            WaitUntilGone(screen.Root);
        }
    }
}

// The pool injects a window before its show, which is when its corners take their sides.
TEST_P(MirrorTest, EveryWindowHasItsCloseButtonInTheCornerWhereTheLanguageStarts) {
    Boot();
    WaitForInput();
    int windows = 0;
    for (const auto& locator : Assets::Locators()) {
        for (const auto& [address, location] : locator->Locations()) {
            // The developers' tools are in English.
            const bool player = address.starts_with("templates/") && !address.starts_with("templates/admin/") &&
                                !address.starts_with("templates/editor/");
            const auto asset = player ? Assets::Load<Template>(address) : nullptr;
            if (!asset || !asset->Root().GetComponent<Core::UI::UIContainer>() ||
                !asset->Root().FindDescendant("Close")) {
                continue;
            }
            SCOPED_TRACE(address);
            Entity& window = InstantiateWithSides(*asset);
            const float middle = Require(window.FindDescendant("Frame")).Position().x;
            EXPECT_EQ(Require(window.FindDescendant("Close")).Position().x < middle, IsArabic());
            window.DestroyImmediately();
            ++windows;
        }
    }
    EXPECT_GT(windows, 10);
}

TEST_P(MirrorTest, TheAppraiserSpeaksFromTheSideWhereTheLanguageStarts) {
    Boot();
    WaitForInput();
    // A tutorial's words, shown as a tutorial shows them, for the card's entrance sets its scale.
    Get<Core::UI::WindowManager>().Show<Game::Advisor::HoleTextWindowModel>(
        &Find("MetaHUD/MiddleHint").GetRect(), false, [] {}, Core::Localization::LocalizationText("button.play"));
    WaitForWindow("HoleTextWindow");
    RunFor(1);
    SaveCapture(fmt::format("mirror-{}-speech", GetParam().Name));
    ExpectSides({&Find("HoleTextWindow/Appraiser"), &Find("HoleTextWindow/Bubble")});
    ExpectTextsAndPicturesReadable(Find("HoleTextWindow"));

    // The results' hint, which stands at the bottom of their windows.
    Entity& hint = InstantiateWithSides(*Assets::Load<Template>("templates/results/parts/Hint"));
    const float appraiser = Require(hint.FindDescendant("Appraiser")).Position().x;
    EXPECT_EQ(appraiser > Require(hint.FindDescendant("Bubble")).Position().x, IsArabic());
    hint.DestroyImmediately();
}

// The body of a button squashes when it is pressed, so what Arabic mirrors is a row inside it. An upgrade's arrow and
// the video's sign of an advert lead their buttons from the right, and their prices and labels stay readable. So does
// the picture of a booster's banner.
TEST_P(MirrorTest, AnIconThatLeadsItsButtonStandsWhereTheLanguageStarts) {
    Boot();
    // The hammer is unlocked by then, and the buildings show their upgrades.
    Record<Game::Progression::ProgressionProfile>().SetLevelGlobalID(4);
    Reboot();
    WaitForInput();
    WaitFor("UpgradeWidget/Upgrade");
    RunFor(1);
    SaveCapture(fmt::format("mirror-{}-upgrade", GetParam().Name));
    ExpectSides({&Inside("UpgradeWidget/Upgrade", "Arrow"), &Inside("UpgradeWidget/Upgrade", "Price")});
    ExpectSides({&Inside("UpgradeWidget/Upgrade", "Price/Icon"), &Inside("UpgradeWidget/Upgrade", "Price/Value")});
    ExpectTextsAndPicturesReadable(Find("UpgradeWidget"));

    // With no hammer left, its button offers one, for an advert (whether or not one is ready) or for coins.
    Core::Items::ItemManager& items = Get<Core::Items::ItemManager>();
    const Core::Items::ItemReference hammer("settings/items/Hammer");
    items.Apply({Core::Items::Consumable(hammer, -items.GetAmount(hammer)), "test"});
    Kit::LevelPlayer(*this).Enter();
    RunFor(1);
    Tap("HammerButton");
    WaitForWindow("BuyTrickWindow");
    RunFor(1);
    SaveCapture(fmt::format("mirror-{}-booster", GetParam().Name));
    // The button is off while no advert is ready, and the badge of its count has a label too.
    Entity& watch = Inside("BuyTrickWindow", "Watch/Body");
    ExpectSides({watch.FindDescendant("Video"), watch.FindDescendant("Label")});
    ExpectSides({&Find("BuyTrickWindow/Buy/Body/Price/Icon"), &Find("BuyTrickWindow/Buy/Body/Price/Value")});
    ExpectTextsAndPicturesReadable(Find("BuyTrickWindow"));
    Tap("BuyTrickWindow/Close");
    WaitUntilGone("BuyTrickWindow");

    // With a hammer held, its banner waits for a block; the close button's corner is not the picture's.
    items.Apply({Core::Items::Consumable(hammer, 1), "test"});
    WaitForInput();
    Tap("HammerButton");
    WaitForWindow("HammerWindow");
    RunFor(1);
    SaveCapture(fmt::format("mirror-{}-aim", GetParam().Name));
    ExpectSides({&Find("HammerWindow/Icon"), &Find("HammerWindow/Title")});
    ExpectSides({&Find("HammerWindow/Words"), &Find("HammerWindow/Close")});
    ExpectTextsAndPicturesReadable(Find("HammerWindow"));
}

// The player's balance on the cards of a choice between two saved games.
TEST_P(MirrorTest, ACardsAmountShowsItsIconWhereTheLanguageStarts) {
    Boot();
    WaitForInput();
    Entity& card = InstantiateWithSides(*Assets::Load<Template>("templates/sync/ProfileCard"));
    // The row lays its children out from the left in their order.
    const Entity& balance = Require(card.FindDescendant("Balance"));
    const auto index = [&](std::string_view name) {
        const Entity* child = balance.Find(name);
        return std::ranges::find_if(balance.Children(), [&](const auto& each) { return each.get() == child; }) -
               balance.Children().begin();
    };
    EXPECT_EQ(index("Icon") > index("Value"), IsArabic());
    card.DestroyImmediately();
}

/// The map with the shipped offers, which the test makes live by hand.
class OfferRowMirrorTest : public MirrorTest {
protected:
    bool WithOffers() const override { return true; }

    Game::Offers::OfferModelPtr Produce(const Game::Offers::OfferControllerPtr& controller) {
        const auto offer = controller->Produce("Test", nullptr);
        EXPECT_TRUE(offer) << controller->Config()->Type();
        // Some offers show their windows as they come.
        for (int window = 0; window < 3 && !TryFind("Frame"); ++window) {
            RunFor(0.5);
        }
        while (TryFind("Frame")) {
            WaitForInput();
            PressKey(Key::Escape);
            RunFor(1);
        }
        return offer;
    }

    /// The widgets of the live offers, in the order in which they are to be read.
    static std::vector<Entity*> Widgets() {
        std::vector<Entity*> widgets;
        for (const auto& child : Find("MetaHUD/Offers").Children()) {
            if (child->IsActiveInHierarchy() && child->GetComponent<Game::Offers::OfferWidget>()) {
                widgets.push_back(child.get());
            }
        }
        return widgets;
    }

    void ExpectTheRowReadsFromTheLanguagesStart(std::size_t fewest) {
        const std::vector<Entity*> widgets = Widgets();
        ASSERT_GE(widgets.size(), fewest);
        // On a wide screen the row stands in two columns, read a line at a time.
        for (std::size_t index = 1; index < widgets.size(); ++index) {
            const float above = ScreenPointOf(*widgets[index - 1]).y;
            const float below = ScreenPointOf(*widgets[index]).y;
            if (std::abs(above - below) < 1) {
                ExpectSides({widgets[index - 1], widgets[index]});
            } else {
                EXPECT_GT(above, below) << widgets[index]->PathInScene() << " stands above the one before it";
            }
        }
        ExpectTextsAndPicturesReadable(Find("MetaHUD/Offers"));
    }
};

// The first offer of the row stands where the language starts, also when offers start and end while the map shows;
// the pictures and the clocks stay readable, and a tap on a bubble or its clock opens the offer's window.
TEST_P(OfferRowMirrorTest, TheRowOfOffersReadsFromTheSideWhereTheLanguageStarts) {
    Boot();
    // The widgets show from there on.
    Record<Game::Progression::ProgressionProfile>().SetLevelGlobalID(12);
    Reboot();
    WaitForInput();
    // Offers may come by themselves; each comes once.
    const auto controllers = Get<Game::Offers::OfferManager>().Controllers();
    ASSERT_GE(controllers.size(), 3U);
    std::vector<Game::Offers::OfferModelPtr> produced;
    for (const auto& controller : controllers) {
        if (!controller->Model()) {
            produced.push_back(Produce(controller));
            RunFor(1);
            if (produced.size() == 1) {
                ExpectTheRowReadsFromTheLanguagesStart(2);
            }
        }
    }
    ASSERT_FALSE(produced.empty());
    SaveCapture(fmt::format("mirror-{}-offers", GetParam().Name));
    ASSERT_EQ(Widgets().size(), controllers.size());
    ExpectTheRowReadsFromTheLanguagesStart(controllers.size());

    produced.back()->Fulfill(Game::Offers::OfferStatus::Timeout, "Test");
    RunFor(1);
    ASSERT_EQ(Widgets().size(), controllers.size() - 1);
    ExpectTheRowReadsFromTheLanguagesStart(controllers.size() - 1);

    for (const char* part : {"Button", "Time"}) {
        SCOPED_TRACE(part);
        Entity& widget = *Widgets().front();
        std::string window = widget.Name();
        window.replace(window.find("Widget"), 6, "Window");
        WaitForInput();
        Tap(Require(widget.Find(part)));
        WaitForWindow(window);
        WaitForInput();
        PressKey(Key::Escape);
        WaitUntilGone(window);
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, OfferRowMirrorTest,
                         testing::Values(ScreenShape{"Phone", {540, 960}, 0, "en"},
                                         ScreenShape{"PhoneArabic", {540, 960}, 0, "ar"},
                                         ScreenShape{"TabletArabic", {720, 960}, 0, "ar"}),
                         testing::PrintToStringParamName());

INSTANTIATE_TEST_SUITE_P(
    Shapes, MirrorTest,
    testing::ValuesIn(Kit::PhonesBothWaysAnd(
        {ScreenShape{"Tablet", {720, 960}, 0, "en"}, ScreenShape{"TabletArabic", {720, 960}, 0, "ar"},
         ScreenShape{"Notched", {411, 960}, 44, "en"}, ScreenShape{"NotchedArabic", {411, 960}, 44, "ar"}})),
    testing::PrintToStringParamName());

} // namespace
