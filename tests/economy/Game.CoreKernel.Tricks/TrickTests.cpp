/*
 * Tests the booster buttons, the buy window and the unlock window on the map, with a fake level
 * and fake adverts behind them. BoostersOnTheMap binds the fakes when the scene is built, and
 * SetUp then registers the level as the consumer and builds the bar. A test sets the fakes'
 * answers first, taps, and compares the held amounts with the events the level has heard. Those
 * events keep their order, which is how the tests tell that a window has closed before a booster
 * is used.
 */
#include "app/Core.ActionQueue/IActionQueue.h"
#include "economy/Game.CoreKernel.FeatureUnlock/FeatureUnlockManager.h"
#include "economy/Game.CoreKernel.Tricks/TrickEvent.h"
#include "economy/Game.CoreKernel.Tricks/TricksInstaller.h"
#include "economy/Game.CoreKernel.Tricks/UI/TrickButton.h"
#include "economy/Game.CoreKernel.Tricks/UI/UnlockTrickWindow.h"
#include "engine/scene/SceneContext.h"
#include "interfaces/Core.Interface.Advert/IAdvertManager.h"
#include "meta/Game.Progression/ProgressionProfile.h"
#include "tests/economy/EconomyScreenTest.h"
#include "ui/Core.UI/Windows/WindowManager.h"

namespace Game::Tricks {

namespace {

using Consumes::ResultType;
using testing::ElementsAre;

/// Answers as it is told, and hears the boosters' events.
struct FakeLevel final : Object, Consumes::IItemConsumer {
    // Just the listed types are recorded, so an exact match on Heard says nothing of other events.
    void Subscribe(Handlers& on) override {
        for (const auto type :
             {TrickEvent::SHOW_BUY_WINDOW, TrickEvent::HIDE_BUY_WINDOW, TrickEvent::BOUGHT_FOR_COINS,
              TrickEvent::BOUGHT_FOR_ADS, TrickEvent::APPLY, TrickEvent::POST_APPLY, TrickEvent::UNLOCK}) {
            on(type, &FakeLevel::Hear);
        }
    }
    // Keeps what follows the first dot. A type without a dot is kept whole, since npos + 1 wraps
    // round to 0.
    void Hear(const Event& event) { Heard.emplace_back(event.Type().substr(event.Type().find('.') + 1)); }
    // Answer is read when the coroutine runs, so a test has to set it before the tap.
    Task<Consumes::ItemConsumeResult> TryApplyItem(Items::ItemReference) override { co_return Answer; }

    Consumes::ItemConsumeResult Answer{ResultType::Success};
    std::vector<std::string> Heard;
};

struct FakePlacement final : Object, Advert::IAdvertPlacement {
    const std::string& ID() const override { return Name; }
    bool IsReady(Advert::AdvertStatus&) override { return Ready; }
    // Ends without showing anything and reports Result as it stands at that moment, which lets one
    // test play a dismissed advert and then a finished one.
    Task<Advert::AdvertResult> Watch() override { co_return Result; }

    std::int64_t Timeout() const override { return 0; }
    std::string Trace() override { return Name; }
    void Display(Advert::AdvertStatus) override {}
    void Initialize() override {}
    void Tick() override {}
    void Dispose() override {}
    void OnAdClicked(const Advert::AdvertData&) override {}
    void OnAdDisplayed(const Advert::AdvertData&) override {}
    void OnAdDisplayFailed(const Advert::AdvertData&) override {}
    void OnAdHidden(const Advert::AdvertData&) override {}
    void OnAdReceivedReward(const Advert::AdvertData&) override {}
    void OnAdRevenuePaid(const Advert::AdvertData&) override {}
    void OnAdReviewCreativeIdGenerated(const Advert::AdvertData&) override {}

    std::string Name = "booster_hammer";
    // Starts as not ready, so the buy window has no Watch button unless a test sets this before
    // opening it.
    bool Ready = false;
    Advert::AdvertResult Result = Advert::AdvertResult::Success;
};

struct FakeAdverts final : Object, Advert::IAdvertManager {
    void Register(Ref<Advert::IAdvertPlacement>) override {}
    void Unregister(const Ref<Advert::IAdvertPlacement>&) override {}
    // Ids are matched exactly and others get null, so with the default name just the hammer has an
    // advert.
    Ref<Advert::IAdvertPlacement> FindPlacement(const std::string& id) const override {
        return id == Placement->Name ? Placement : nullptr;
    }

    std::shared_ptr<FakePlacement> Placement = std::make_shared<FakePlacement>();
};

/// Gives the map's scene the boosters, which otherwise only a level has.
struct BoostersOnTheMap final : Installer, ISceneInstaller {
    // Binds only the object itself. The bindings the tests use are made later, in InstallScene.
    void Install(Container& container) override { container.BindInstance(Share(this)); }
    void InstallScene(Container& container) override {
        // A scene built while there is no profile gets neither the boosters nor the fakes.
        if (container.Resolve<IProfileManager>()->GetProfile()) {
            container.Install(std::make_shared<TricksInstaller>());
            container.Bind<FakeLevel>().Eager();
            container.Bind<FakeAdverts>();
        }
    }
};

class TrickTest : public Items::EconomyScreenTest {
protected:
    // Adds to the game's own installers and does not replace them, so the rest of the game stays
    // real.
    Runtime::Installers Installers() override {
        auto installers = GameTest::Installers();
        installers.push_back(std::make_shared<BoostersOnTheMap>());
        return installers;
    }

    /// As on entering the fifth level: the timer and the hammer are unlocked, the magnet not yet.
    void SetUp() override {
        Boot();
        Record<Progression::ProgressionProfile>().SetLevelGlobalID(4);
        // Run by hand after the level number is written, so that the manager works from 4 and not
        // from the number that Boot left.
        Manager().OnInjected();
        Manager().RegisterConsumer(Level());
        Get<TricksStatistics>().StartLevel();
        // Two timers make a tap on that button a use, while no hammers make a tap on the other an
        // offer to buy.
        SetHeld("Timer", 2);
        SetHeld("Hammer", 0);
        SetHeld("Coin", 1000);
        // Built after the amounts are set, and injected from the current container because the
        // tree is made by hand.
        InjectTree(CurrentContainer(),
                   Build(R"({"extends": "templates/tricks/TrickBar", "at": [0, -300]})", &Find("CanvasUI")));
        RunFor(0.6);
    }

    TricksManager& Manager() { return Get<TricksManager>(); }
    FakeLevel& Level() { return Get<FakeLevel>(); }
    FakePlacement& Placement() { return *Get<FakeAdverts>().Placement; }
    TrickConfigPtr Config(std::string_view name) { return Manager().Get(ItemNamed(name)); }

    // Needs a hammer count of 0, as with one in hand the tap would use it.
    void OpenBuyWindow() {
        Tap("HammerButton");
        WaitFor("BuyTrickWindow");
        WaitForInput();
    }
};

TEST_F(TrickTest, ButtonsShowWhatIsHeldWhatItCostsOrALock) {
    EXPECT_EQ(TextOf("TimerButton/Count/Label"), "2");
    EXPECT_EQ(TextOf("HammerButton/Price/Value"), "450");
    SetHeld("Timer", 100);
    EXPECT_EQ(TextOf("TimerButton/Count/Label"), "99+");

    // The magnet is still locked, so a tap brings a tooltip and the level hears nothing.
    Tap("MagnetButton");
    WaitFor("TextTooltip");
    RunFor(0.4);
    SaveCapture("booster-buttons");
    EXPECT_TRUE(TryFind("MagnetButton/Lock"));
    EXPECT_TRUE(Level().Heard.empty());
}

TEST_F(TrickTest, OnlyAUseThatTheLevelAcceptsIsCountedAndOnlyAFailureIsExplained) {
    // A failure without its own text gets the timer's standard one, and a failure with a key shows
    // that key's translation. The other results show no notice.
    const struct {
        Consumes::ItemConsumeResult answer;
        std::string notice;
    } cases[] = {
        {{ResultType::None}, ""},
        {{ResultType::Cancel}, ""},
        {{ResultType::Failure}, "The clock can't be stopped right now!"},
        {{ResultType::Failure, "button.no"}, "No"},
        {{ResultType::Success}, ""},
    };
    for (const auto& [answer, notice] : cases) {
        Level().Answer = answer;
        Tap("TimerButton");
        RunFor(0.2);
        EXPECT_EQ(TryFind("TextNotice") ? TextOf("TextNotice/Label") : "", notice);
        // The notice has to be gone before the next case, or that case would read the old text.
        WaitUntil([] { return !TryFind("TextNotice"); });
    }
    EXPECT_EQ(std::ranges::count(Level().Heard, "POST_APPLY"), 1);
    // Five taps count as one use, from the single Success. Boosters that were not used are still
    // listed, with 0.
    EXPECT_EQ(Get<TricksStatistics>().UsageStatistics(), (UsageCounts{{"timer", 1}, {"hammer", 0}, {"magnet", 0}}));
    // After a restart the count can come only from the stored profile.
    Reboot();
    EXPECT_EQ(Record<TricksProfile>().GetUsage("timer"), 1);
    EXPECT_TRUE(Manager().IsHelperUnlocked(Config("Hammer")));
}

TEST_F(TrickTest, ABoosterBoughtForCoinsIsUsedOnceTheWindowHasGone) {
    // While the locker answers true the button does nothing. The event list at the end shows it
    // too, with one SHOW_BUY_WINDOW for two taps.
    Manager().TricksLocker = [] { return true; };
    Tap("HammerButton");
    RunFor(0.2);
    EXPECT_FALSE(TryFind("BuyTrickWindow"));
    Manager().TricksLocker = nullptr;

    OpenBuyWindow();
    EXPECT_FALSE(TryFind("Watch"));
    Tap("BuyTrickWindow/Buy");
    RunFor(0.5);
    EXPECT_EQ(Held("Coin"), 550);
    EXPECT_EQ(TextOf("HammerButton/Count/Label"), "3");
    // HIDE_BUY_WINDOW stands before APPLY, so the booster is used only after the window has
    // closed.
    EXPECT_THAT(Level().Heard,
                ElementsAre("SHOW_BUY_WINDOW", "BOUGHT_FOR_COINS", "HIDE_BUY_WINDOW", "APPLY", "POST_APPLY"));
}

TEST_F(TrickTest, WithoutTheCoinsNothingIsBoughtOrUsed) {
    // One coin short of the price of 450. Buy still closes the window, but no purchase or use is
    // heard.
    SetHeld("Coin", 449);
    OpenBuyWindow();
    Tap("BuyTrickWindow/Buy");
    RunFor(0.5);
    EXPECT_EQ(Held("Coin"), 449);
    EXPECT_EQ(Held("Hammer"), 0);
    EXPECT_THAT(Level().Heard, ElementsAre("SHOW_BUY_WINDOW", "HIDE_BUY_WINDOW"));
}

TEST_F(TrickTest, OnlyAnAdvertWatchedToItsEndPays) {
    Placement().Ready = true;
    Placement().Result = Advert::AdvertResult::Dismiss;
    OpenBuyWindow();
    SaveCapture("booster-buy");
    // A dismissed advert pays nothing and leaves the window open, so the second tap needs no new
    // SHOW_BUY_WINDOW.
    Tap("Watch");
    EXPECT_EQ(Held("Hammer"), 0);

    Placement().Result = Advert::AdvertResult::Success;
    Tap("Watch");
    RunFor(0.5);
    EXPECT_EQ(Held("Hammer"), 1);
    EXPECT_THAT(Level().Heard,
                ElementsAre("SHOW_BUY_WINDOW", "BOUGHT_FOR_ADS", "HIDE_BUY_WINDOW", "APPLY", "POST_APPLY"));
}

TEST_F(TrickTest, TheUnlockWindowPaysItsGiftWhichFliesToTheButton) {
    SetHeld("Magnet", 0);
    Get<IActionQueue>().Enqueue(FeatureUnlockPriorities::UnlockHelper,
                                std::make_shared<UnlockTrickQueueAction>(Config("Magnet")));
    WaitFor("UnlockTrickWindow");
    WaitForInput();
    SaveCapture("booster-unlock");
    PressKey(Key::Escape);
    // The gift is held as soon as the window is dismissed, while the button keeps its lock until
    // the flight ends. Only then does the button show the 2.
    EXPECT_EQ(Held("Magnet"), 2);
    RunFor(0.4);
    EXPECT_THAT(Level().Heard, ElementsAre("UNLOCK"));
    EXPECT_TRUE(TryFind("MagnetButton/Lock"));
    EXPECT_EQ(WaitFor("MagnetButton/Count/Label", 2).GetComponent<Label>()->Text(), "2");
}

} // namespace

} // namespace Game::Tricks
