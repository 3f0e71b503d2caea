#include "app/Core.Cheats/CheatItems.h"
#include "foundation/Core.Json/Json.h"
#include "main/admin/AdminInstallers.h"
#include "tests/kit/game/Covers.h"
#include "tests/tutorial/TutorialTest.h"
#include "tutorial/Game.Advisor/ArrowAdvisor.h"
#include "tutorial/Game.Advisor/HandAdvisorModels.h"
#include "tutorial/Game.Tutorial/TutorialCheatsProvider.h"
#include "tutorial/Game.Tutorial/UI/TutorialDisplayManager.h"
#include "tutorial/Game.Tutorial/UI/TutorialNotice.h"
#include "tutorial/Game.Tutorial/UI/TutorialWindow.h"
#include "ui/Core.UI/Windows/WindowManager.h"

namespace Game::Tutorial {

using CoreKernel::TintroveCore::GameplayManager;

namespace {

class ProbeConfig final : public TutorialConfigOf<class Probe> {
    ENGINE_TYPE(ProbeConfig, TutorialScriptConfig)

    int Runs = 0;
};

/// Fails before it has set anything up.
class Probe final : public TutorialScriptOf<ProbeConfig> {
    ENGINE_TYPE(Probe, TutorialScript)

    bool CanRun() const override { return true; }

private:
    Steps GetSteps() override { return {{std::bind_front(&Probe::Fail, this), "Step1"}}; }

    Task<> Fail(CancellationToken token) {
        ++static_cast<ProbeConfig&>(*Descriptor()->Config).Runs;
        co_await NextFrame(token);
        throw Cancelled();
    }
};

class FrameworkTest : public MetaTest {
protected:
    ProbeConfig& RegisterProbe(std::vector<TriggerData> triggers = {}) {
        const auto config = std::make_shared<ProbeConfig>();
        config->Triggers = std::move(triggers);
        _probe->Config = config;
        TutorialsConfig list;
        list.Tutorials = {_probe};
        Get<TutorialManager>().Register(list);
        return *config;
    }

    /// Shows a hand that points at a button, once it stands still.
    void PointAt(Entity& button) {
        Get<Advisor::AdvisorController>().Show<Advisor::TapHandAdvisorModel>(
            std::make_shared<Lerping::AnimationTargetTransform>(Ref<Entity>(button), true), UI::UILayer::Overlay, false,
            0.0f, 1.0f);
        WaitFor("TapHand");
        Settle();
    }

    const DescriptorPtr _probe = std::make_shared<TutorialScriptDescriptor>();
};

class TutorialCheatTest : public TutorialTest {
protected:
    Runtime::Installers Installers() override { return ForTest(AdminInstallers()); }
    CheatItem& Cheat(int index) {
        _cheats = Get<TutorialCheatsProvider>().Cheats().at(0).Cheats;
        return *_cheats.at(index);
    }

    CheatItems _cheats;
};

} // namespace

TEST_F(FrameworkTest, ARunThatEndsEarlyHoldsNoStateUpAndIsNotCompleted) {
    RegisterProbe();
    Await(Get<TutorialManager>().RunTutorials({}));
    EXPECT_FALSE(Get<TutorialManager>().IsCompleted<Probe>());
    EXPECT_TRUE(Get<TutorialManager>().GetActiveTutorials().empty());
}

TEST_F(FrameworkTest, ATriggerStartsAScriptOnce) {
    const ProbeConfig& config = RegisterProbe({{"GameStateChangedTrigger", {}}});
    for (const auto& trigger : ProjectContainer().ResolveAll<ITrigger>()) {
        if (trigger->ID() == "GameStateChangedTrigger") {
            dynamic_cast<Core::Trigger&>(*trigger).Fire();
            dynamic_cast<Core::Trigger&>(*trigger).Fire();
        }
    }
    Settle();
    EXPECT_EQ(config.Runs, 1);
}

TEST_F(FrameworkTest, TheWindowsFirstTapCompletesItsTextAndTheSecondClosesIt) {
    Get<UI::WindowManager>().Show<TutorialWindowModel>("tutorial.blocks", TutorialWindowState::SpeakerDownMiddle, true);
    Use("TutorialWindow");
    EXPECT_EQ(TextOf("TutorialWindow/Bubble/Label"), "Drag each block to the exit of its colour!");
    SaveCapture("tutorial-window");
    Use("TutorialWindow");
    EXPECT_FALSE(TryFind("TutorialWindow"));
}

TEST_F(FrameworkTest, ANoticeStaysUntilItIsHiddenAndReplayedHandsGoByThemselves) {
    using namespace Advisor;
    const auto notice = Get<TutorialNoticeController>().Show<TutorialNoticeModel>("tutorial.blocks");
    const auto place = std::make_shared<Lerping::AnimationTargetPoint>(Vec3());
    const auto tap = Get<AdvisorController>().Show<ReplayTapHandAdvisorModel>(place, UI::UILayer::Overlay);
    const auto swipe =
        Get<AdvisorController>().Show<ReplaySwipeHandAdvisorModel>(place, SwipeDirection::Left, UI::UILayer::Overlay);
    Get<AdvisorController>().Show<ArrowAdvisorModel>("play_button", 0.0f, true);
    Await(WhenAll({tap->HideCompletion(), swipe->HideCompletion()}));
    EXPECT_TRUE(Get<TutorialNoticeController>().HasNotice());
    notice->Hide();
    Await(notice->HideCompletion());
}

// A hand placed at a button stays on it, clear of every other button and of its words, when the button moves after the
// hand came, as a window's does while it opens.
TEST_F(FrameworkTest, AHandStaysOnWhatItPointsAtAndClearOfTheRestWhenThatMovesAfterItCame) {
    StartAfter(3);
    Entity& play = Find("PlayButton");
    PointAt(play);
    const Canvas& canvas = *play.GetComponentInParents<Canvas>();
    const Vec2 from = ScreenPointOf(play);
    const Rect shown = ScreenRectOf(play.GetRect());
    // Up by its own height and a half, into the map, where nothing else takes a tap.
    const Vec3 by = canvas.ScreenToWorld(from + Vec2(0, shown.height * 1.5f)) - canvas.ScreenToWorld(from);
    play.SetPosition(Vec2(play.Position()) + Vec2(by));
    Step(2);
    EXPECT_TRUE(ScreenRectOf(play.GetRect()).Contains(ScreenPointOf(Find("TapHand"))));
    const std::set<std::string> covered = Kit::LiveButtonsCovered(*this, Kit::ShownCovers());
    EXPECT_TRUE(covered.empty()) << fmt::format("{}", fmt::join(covered, ", "));
}

// A button that a window's panel hides all over is not in sight: the hand may lie over it and keeps its place and
// size; once the panel goes, the hand makes room for it.
TEST_F(FrameworkTest, AHandLiesOverAButtonOnlyWhileAWindowHidesIt) {
    StartAfter(3);
    Entity& play = Find("PlayButton");
    PointAt(play);
    const float size = Kit::HandSizeShown(Find("TapHand"));
    const Rect glove = ScreenRectOf(Find("TapHand/Glove").GetRect());
    // A button where the glove is, and a panel in front of it, as a window's.
    Entity& hidden = Build(R"({"size": 100, "Image": {"sprite": "art/ui/ring"}, "Button": {}})", play.Parent());
    Entity& panel = Build(R"({"size": 200, "Image": {"sprite": "art/ui/ring"}})", play.Parent());
    const Canvas& canvas = *play.GetComponentInParents<Canvas>();
    for (Entity* part : {&hidden, &panel}) {
        part->SetPosition(Vec2(canvas.ScreenToWorld(glove.Center())));
    }
    // The button moves and comes back: the hand is placed again, against what is seen.
    const Vec2 at = Vec2(play.Position());
    play.SetPosition(at + Vec2(canvas.ScreenToWorld(Vec2(8, 0)) - canvas.ScreenToWorld(Vec2(0))));
    Step(2);
    play.SetPosition(at);
    Step(2);
    EXPECT_NEAR(Kit::HandSizeShown(Find("TapHand")), size, 0.01f);
    EXPECT_TRUE(ScreenRectOf(Find("TapHand/Glove").GetRect()).Overlaps(ScreenRectOf(hidden.GetRect())));
    panel.SetActive(false);
    Step(2);
    const std::set<std::string> covered = Kit::LiveButtonsCovered(*this, Kit::ShownCovers());
    EXPECT_TRUE(covered.empty()) << fmt::format("{}", fmt::join(covered, ", "));
}

TEST_F(FrameworkTest, ElementsThatWereNeverActiveAreNotListedForLongOnceGone) {
    auto& elements = Get<TutorialDisplayManager>();
    const std::size_t before = elements.ElementCount();
    for (int round = 0; round < 100; ++round) {
        Entity& hidden = Build(R"({"active": false, "TutorialDisplayElement": {"_id": "probe", "_target": "."}})");
        CurrentContainer().InjectInto(*hidden.GetComponent<TutorialDisplayElement>());
        hidden.Destroy();
        Step();
    }
    EXPECT_LE(elements.ElementCount(), 2 * before + 20);
}

TEST_F(TutorialCheatTest, SkipsResetsCompletesAndSwitchesOff) {
    StartAfter(1);
    Cheat(1).Execute({});
    ExpectFree();
    EXPECT_TRUE(IsDone("MetaCity"));

    dynamic_cast<Cheats::Group&>(Cheat(3)).Cheats().back()->Execute({});
    EXPECT_FALSE(IsDone("MetaCity"));
    Reboot();
    Read("city.01");
    Cheat(0).Execute(false);
    ExpectFree();
    EXPECT_FALSE(IsDone("MetaCity"));

    Cheat(2).Execute({});
    Reboot();
    ExpectFree();
}

/// Completing every lesson again, as the cheat does after one was finished, lists it once, so that a reset starts it
/// over; a profile that already lists it twice is reset whole too.
TEST_F(TutorialCheatTest, ALessonCompletedAgainIsListedOnceAndAResetStartsItOver) {
    const auto lesson = Named("MetaCity");
    auto& manager = Get<TutorialManager>();
    manager.CompleteAll();
    manager.CompleteAll();
    const std::string reference = Json::Serialize(lesson->Reference());
    const std::string saved = Json::Serialize(Record<TutorialProfile>());
    EXPECT_EQ(saved.find(reference), saved.rfind(reference)) << saved;
    manager.RestartTutorial(lesson);
    EXPECT_FALSE(IsDone("MetaCity"));

    const auto old = Json::Deserialize<TutorialProfile>(fmt::format(R"({{"Completed":[{0},{0}]}})", reference));
    ASSERT_TRUE(old && old->IsCompleted(lesson->Reference()));
    old->Remove(lesson->Reference());
    EXPECT_FALSE(old->IsCompleted(lesson->Reference()));
}

/// A lesson skipped in the middle of a pause, or while it holds the clock, gives both back.
TEST_F(TutorialCheatTest, ASkippedLessonGivesBackInputAndTheClock) {
    StartAfter(1);
    TapThrough("city.01");
    Read("city.02");
    Tap("TapHand");
    Step(5);
    ASSERT_GT(Require(EventSystemContainer::Instance()).Counter(), 0);
    Cheat(1).Execute({});
    ExpectFree();
    EXPECT_TRUE(IsDone("MetaCity"));

    Get<Progression::IProgressionManager>().ForceChangeCurrentLevel(2, true);
    Use("PlayButton");
    TapThrough("timer");
    Read("safe");
    EXPECT_FALSE(Get<GameplayManager>().TimerStarted());
    Cheat(1).Execute({});
    ExpectFree();
    _player.Play(LevelCheck::Solve(_player.Level()).Moves.at(0));
    Settle();
    EXPECT_TRUE(Get<GameplayManager>().TimerStarted());
}

} // namespace Game::Tutorial
