/*
 * Drives windows, alerts and the timeout screen through taps, keys and direct calls, and checks
 * how they open, stack and close. A model reports its life through four tasks, from ShowInitiation
 * to HideCompletion, and the tests mostly wait on these. A normal close ends HideCompletion with
 * success, while a window that cannot be made or is cut off by a change of state leaves it
 * cancelled. Mishaps run inside ExpectNoTraceOf, which keeps a healthy window beneath them and
 * checks that it still works afterwards.
 */
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/text/Label.h"
#include "tests/ui/Core.UI/ScreenTest.h"
#include "ui/Core.UI/Alerts/AlertModels.h"
#include "ui/Core.UI/Veils/UIVeil.h"
#include "ui/Core.UI/Windows/TimeoutScreen.h"

namespace Core::UI {

namespace {

using testing::ElementsAre;

// Adds to the screen fixture a way to see which canvas is dimmed and a common check for windows
// that go wrong.
class WindowTest : public ScreenTest {
protected:
    /// The canvases whose veils darken the screen, one for each veil.
    static std::vector<std::string> ShadedCanvases() {
        std::vector<std::string> canvases;
        for (const Ref<Image>& image : Scene::Current().FindComponents<Image>()) {
            // A veil with a clear colour must not count as darkening, hence the test of alpha. The
            // name comes from the root canvas, so that a window's place in the tree does not
            // matter: the tests see just "UI" or "Overlay".
            if (image->Owner().Name() == "Shade" && image->Alpha() > 0) {
                canvases.push_back(Require(image->Owner().GetComponentInParents<Canvas>()).Root().Owner().Name());
            }
        }
        return canvases;
    }
    static int Veils() { return int(ShadedCanvases().size()); }

    /// Opens a window beneath whatever `mishap` does to another, and checks that it still gets its veil and the back
    /// key.
    void ExpectNoTraceOf(const std::function<void()>& mishap) {
        const auto lower = OpenProbe();
        mishap();
        // Gives the failed window time to fade and the veil time to settle under the lower one
        // before they are counted.
        RunFor(0.6);
        EXPECT_TRUE(IsInputOn());
        EXPECT_EQ(Veils(), 1);
        // Escape has to reach the lower window. If the failed one still held the input or the top
        // of the stack, the wait below would run out.
        PressKey(Key::Escape);
        Await(lower->HideCompletion(), 1);
        Step();
        EXPECT_FALSE(Windows().IsAnyOpened());
        // An action stuck in the queue would hold back the windows asked for later, even with none
        // on the screen.
        EXPECT_TRUE(Get<ActionQueue>().IsIdle());
    }
};

TEST_F(WindowTest, EveryWayOfClosingGoesThroughTheStagesAndReusesTheInstance) {
    const std::function<void()> ways[] = {[&] { Tap("Probe/Close"); }, [&] { Tap(Corner); },
                                          [&] { PressKey(Key::Escape); }, [&] { Windows().Hide<ProbeWindow>(); }};
    // Each round expects the same full list of stages, so a round must end with its window
    // completely closed before the next one opens.
    for (const auto& close : ways) {
        const auto model = OpenProbe();
        EXPECT_TRUE(Windows().IsOpened<ProbeWindow>());
        EXPECT_TRUE(Windows().IsShowCompleted("ProbeWindow"));
        EXPECT_FALSE(Windows().IsHideInitiated("ProbeWindow"));
        close();
        Await(model->HideCompletion(), 1);

        EXPECT_EQ(TakeStages(), AllStages);
        EXPECT_FALSE(Windows().IsAnyOpened());
        EXPECT_FALSE(model->Token().IsCancelled());
        EXPECT_TRUE(IsInputOn());
    }
    // Four openings have left one instance in the scene. The search includes inactive entities, so
    // a second one lying in the pool would be counted.
    EXPECT_EQ(Scene::Current().FindComponents<ProbeWindow>(Search::IncludeInactive).size(), 1U);
}

TEST_F(WindowTest, AnOpeningWindowIgnoresTheBackKeyAndItsVeilWaitsAMomentLonger) {
    const auto model = Windows().Show<ProbeModel>();
    Await(model->ShowInitiation());
    // Pressed between the start and the end of the opening, so it must do nothing; a hide begun
    // here would show in the last check.
    PressKey(Key::Escape);
    Await(model->ShowCompletion());
    // The opening has just completed, yet the veil does not take a tap in this same moment.
    Tap(Corner);
    EXPECT_FALSE(model->HideInitiation().IsDone());
}

TEST_F(WindowTest, WindowsAskedForTogetherTakeTurns) {
    const auto first = Windows().Show<ProbeModel>();
    const auto second = Windows().Show<ProbeModel>();
    // Both were asked for without a frame between them. A second is ample for the first to open,
    // and the other still has not started: it waits for the first to close.
    RunFor(1);
    EXPECT_FALSE(second->ShowInitiation().IsDone());
    PressKey(Key::Escape);
    Await(second->ShowCompletion());
    EXPECT_EQ(first->HideCompletion().Status(), TaskStatus::Succeeded);
}

TEST_F(WindowTest, StackedWindowsShowOneVeilAndCloseFromTheTop) {
    // The oldest window is at the front and the newest at the back. Each tap on the corner must
    // close the back one, while the front one stays until it is the last.
    std::vector stack{OpenProbe(), OpenProbe(), OpenProbe()};
    for (; !stack.empty(); stack.pop_back()) {
        EXPECT_EQ(Veils(), 1);
        EXPECT_FALSE(stack.front()->HideInitiation().IsDone());
        Tap(Corner);
        Await(stack.back()->HideCompletion(), 1);
    }
    EXPECT_EQ(Veils(), 0);
}

// An alert stands on the overlay, so a window asked for while it is up opens beneath it. A hint's veil that only
// catches taps leaves the dimming to the window beneath.
TEST_F(WindowTest, AWindowThatOpensBeneathAnotherLeavesTheDimmingWithTheOneOnTop) {
    for (const bool seeThrough : {false, true}) {
        SCOPED_TRACE(seeThrough);
        const auto upper = std::make_shared<ProbeModel>();
        upper->SetLayer(UILayer::Overlay);
        Open(upper);
        auto& veil = Find<UIVeil>("Overlay/Probe/Veil");
        const Color color = veil.GetColor();
        // With a clear colour the upper veil still takes taps but no longer darkens, so the
        // dimming has to pass to the window on the UI canvas.
        veil.SetColor(seeThrough ? Color::Clear() : color);
        const auto lower = OpenProbe();
        EXPECT_THAT(ShadedCanvases(), ElementsAre(seeThrough ? "UI" : "Overlay"));

        // The first tap closes the upper window in both rounds, although the lower one opened
        // later: the layer decides, not the order of opening.
        Tap(Corner);
        Await(upper->HideCompletion(), 1);
        veil.SetColor(color);
        EXPECT_THAT(ShadedCanvases(), ElementsAre("UI"));
        Tap(Corner);
        Await(lower->HideCompletion(), 1);
        RunFor(0.5);
        EXPECT_THAT(ShadedCanvases(), testing::IsEmpty());
    }
}

TEST_F(WindowTest, AHideDuringTheShowStillAnnouncesTheHideBeforeTheInstanceIsPooled) {
    const auto model = Windows().Show<ProbeModel>();
    Await(model->ShowInitiation());
    // Two frames into the opening, so the hide falls between the start and the end of the show.
    Step(2);
    Windows().Hide(model);
    Step();
    EXPECT_EQ(model->ShowCompletion().Status(), TaskStatus::Cancelled);
    // The instance must still be there after the show is cancelled, since the hide has yet to be
    // announced on it.
    EXPECT_TRUE(TryFind("Probe"));

    Await(model->HideCompletion());
    // SHOW_COMPLETION is missing because the opening was cut short, but the hide still reports
    // both of its stages.
    EXPECT_THAT(TakeStages(), ElementsAre("SHOW_INITIATION", "HIDE_INITIATION", "HIDE_COMPLETION"));
    EXPECT_FALSE(Windows().IsAnyOpened());
    EXPECT_TRUE(IsInputOn());
}

TEST_F(WindowTest, AHideBeforeTheShowDestroysTheModel) {
    const CompletionSource<> ready;
    ExpectNoTraceOf([&] {
        const auto model = std::make_shared<ProbeModel>();
        // An unfinished Ready task holds the show back, so the hide finds a model whose window has
        // not begun to open.
        model->Ready = ready.GetTask();
        Windows().Show(model);
        Step(3);
        Windows().Hide(model);
        EXPECT_EQ(model->ShowInitiation().Status(), TaskStatus::Cancelled);
    });
    // Finishing the task late must not bring up the window that was already called off.
    ready.TrySetResult();
    Step();
    EXPECT_FALSE(TryFind("Probe"));
}

TEST_F(WindowTest, AStepThatFailsIsLoggedAndLeavesNothingBehind) {
    ExpectError("[ActionQueue] Executor exception");
    for (const std::string step : {"OnInitialize", "ShowCompletion", "HideInitiation"}) {
        SCOPED_TRACE(step);
        ExpectError(step + " broke");
        ExpectNoTraceOf([&] {
            const auto model = std::make_shared<ProbeModel>();
            model->Fails = step;
            Windows().Show(model);
            RunFor(0.5);
            // One call serves all three cases: the first two steps have failed by now, while
            // HideInitiation fails because of this hide.
            Windows().Hide(model);
            WaitUntil([&] { return model->Token().IsCancelled(); });
            EXPECT_THROW(model->HideCompletion().Result(), std::exception);
        });
    }
}

TEST_F(WindowTest, AModelDestroyedAtAnyFrameLeavesNothingBehind) {
    // Zero destroys the model before a frame has run; the larger counts reach later points of the
    // opening.
    for (const int frames : {0, 1, 2, 8, 30}) {
        SCOPED_TRACE(frames);
        ExpectNoTraceOf([&] {
            const auto model = Windows().Show<ProbeModel>();
            Step(frames);
            model->Destroy();
        });
    }
}

TEST_F(WindowTest, AWindowThatCannotBeMadeIsLoggedAndCancelled) {
    const auto onGameplay = std::make_shared<ProbeModel>();
    onGameplay->SetLayer(UILayer::Gameplay);
    // The entries are functions so that each window is asked for after its error has been
    // announced and with the lower window already open.
    const std::pair<std::string, std::function<std::shared_ptr<WindowModel>()>> cases[] = {
        {"Pool spawn: templates/Gone is NULL!", [&] { return Windows().Show<ProbeModel>("templates/Gone"); }},
        {"not found on path: templates/Probe", [&] { return Windows().Show<WindowModel>("templates/Probe"); }},
        {"Pool spawn: Gameplay Canvas is NULL!", [&] { return Windows().Show(onGameplay); }},
    };
    for (const auto& [error, show] : cases) {
        ExpectError(error);
        ExpectNoTraceOf([&] { EXPECT_THROW(Await(show()->HideCompletion()), Cancelled); });
    }
}

TEST_F(WindowTest, AChangeOfStateCancelsOpenWaitingAndRefusedWindows) {
    const auto open = Windows().Show<ProbeModel>();
    const auto waiting = Windows().Show<ProbeModel>();
    RunFor(1);
    // Meets one window on the screen and one in the queue; the third is asked for afterwards. No
    // frame runs before the checks, so all three must be cancelled at once.
    Get<ActionQueue>().Terminate();
    const auto refused = Windows().Show<ProbeModel>();
    for (const auto& model : {open, waiting, refused}) {
        EXPECT_EQ(model->HideCompletion().Status(), TaskStatus::Cancelled);
    }
    EXPECT_FALSE(TryFind("Probe"));
}

TEST_F(WindowTest, OnlyItsButtonsChangeAnAlertsResult) {
    const std::pair<std::string_view, AlertResult> cases[] = {
        {"Confirm", AlertResult::Failure}, {"Decline", AlertResult::Success}, {"Close", AlertResult::Failure}};
    for (const auto& [button, result] : cases) {
        const auto model = std::make_shared<AlertTwoButtonsWindowModel>("common.loading", "ads.rewarded.error",
                                                                        std::make_shared<NoConnectionAlertIcon>());
        model->Confirm = "button.yes";
        model->Decline = "button.no";
        // Swapped so that Close can be told from Decline: with the usual results both would give
        // Failure, but now Decline gives Success.
        std::swap(model->ConfirmResult, model->DeclineResult);
        Open(model);
        SaveCapture("alert-two-buttons");
        Tap(button);
        Await(model->HideCompletion(), 1);
        EXPECT_EQ(model->Result(), result) << button;
    }
}

TEST_F(WindowTest, AReusedAlertShowsOnlyWhatItsModelHas) {
    const auto full =
        Open(std::make_shared<AlertWindowModel>("common.loading", "alert.locked", std::make_shared<ErrorAlertIcon>()));
    EXPECT_TRUE(TryFind("ErrorIcon"));
    EXPECT_FALSE(TryFind("Decline"));
    SaveCapture("alert");
    Tap("Confirm");
    Await(full->HideCompletion());
    EXPECT_EQ(full->Result(), AlertResult::Success);

    // Opens the same kind of window with a model that has no icon, so the icon of the first alert
    // must be gone. A key without a translation is shown as it is.
    Open(std::make_shared<AlertWindowModel>("", "no.such.key"));
    EXPECT_FALSE(TryFind("ErrorIcon"));
    EXPECT_FALSE(TryFind("Title"));
    EXPECT_EQ(Find<Label>("Description").Text(), "no.such.key");
}

TEST_F(WindowTest, AnAlertsButtonsChangeSidesInArabicAlsoWhenItIsReused) {
    using Localization::Locale;
    // Arabic comes twice to catch a reused alert that swaps its buttons back, and English last to
    // catch one that stays swapped.
    for (const Locale locale : {Locale::AR, Locale::AR, Locale::EN}) {
        Await(Get<Localization::LocalizationManager>().Apply(locale));
        const auto model = std::make_shared<AlertTwoButtonsWindowModel>("common.loading", "ads.rewarded.error");
        model->Confirm = "button.yes";
        model->Decline = "button.no";
        Open(model);
        EXPECT_EQ(Find("Confirm").Position().x < Find("Decline").Position().x, locale == Locale::AR);
        Tap("Confirm");
        Await(model->HideCompletion(), 1);
    }
}

TEST_F(WindowTest, AnAlertThatIsHiddenAtAnyFrameOfItsOpeningLeavesNothingBehind) {
    for (const int frames : {0, 1, 2, 8}) {
        SCOPED_TRACE(frames);
        ExpectNoTraceOf([&] {
            const auto model =
                Windows().Show<AlertWindowModel>("common.loading", "alert.locked", std::make_shared<ErrorAlertIcon>());
            Await(model->ShowInitiation());
            // The model is hidden rather than destroyed, so at each of these frames its
            // HideCompletion must still end normally.
            Step(frames);
            Windows().Hide(model);
            Await(model->HideCompletion(), 1);
        });
    }
}

TEST_F(WindowTest, TheConfirmWindowTakesATapOnlyWhileTheCodeIsTyped) {
    const auto model = std::make_shared<ConfirmWindowModel>("button.confirm", "ads.rewarded.error");
    model->Confirm = "button.yes";
    Open(model);
    // Typed without a tap on the input, which therefore has the focus from the start. " o" is not
    // yet the code, so Confirm does nothing.
    Type(" o");
    Tap("Confirm");
    EXPECT_FALSE(model->HideInitiation().IsDone());

    Tap("Content/Input");
    // The tap may have moved the caret, so End puts it behind what is there. The text becomes " oK
    // ", which is accepted in spite of its spaces and mixed case.
    PressKey(Key::End);
    Type("K ");
    SaveCapture("alert-confirm");
    Tap("Confirm");
    EXPECT_EQ(model->Result(), AlertResult::Success);
}

TEST_F(WindowTest, TheTimeoutScreenGoesEvenIfItsOperationWasOverBeforeItShowed) {
    const auto model = Windows().Show<TimeoutScreenModel>(30);
    // Called before a frame has run. The screen must still pass through its stages and go, long
    // before its 30 seconds, and without cancelling the timeout token.
    model->Dispose();
    Await(model->HideCompletion(), 2);
    EXPECT_EQ(TakeStages(), AllStages);
    EXPECT_FALSE(Windows().IsAnyOpened());
    EXPECT_FALSE(model->TimeoutCancellationToken().IsCancelled());
}

TEST_F(WindowTest, TheTimeoutScreenCanBeLeftOnlyAfterItsOwnTimeout) {
    const auto earlier = Open(std::make_shared<TimeoutScreenModel>(2));
    earlier->Dispose();
    Await(earlier->HideCompletion());

    const auto model = std::make_shared<TimeoutScreenModel>(4);
    model->AwaitText = "common.loading";
    model->AbortText = "common.tap_to_continue";
    Open(model);
    // Three seconds are past the earlier screen's timeout of 2 but short of this one's 4, so
    // neither the key nor the tap may close it yet.
    RunFor(3);
    PressKey(Key::Escape);
    Tap(Corner);
    EXPECT_FALSE(model->HideInitiation().IsDone());
    EXPECT_FALSE(TryFind("Abort"));

    WaitFor("Abort", 1);
    SaveCapture("timeout-screen");
    // Once Abort shows, a tap in the middle of the screen closes it and cancels the token, which
    // tells the operation that it was given up.
    Tap(Vec2(270, 480));
    EXPECT_TRUE(model->TimeoutCancellationToken().IsCancelled());
    Await(model->HideCompletion(), 1);
}

TEST_F(WindowTest, AnEarlierScreensTimeoutDoesNotFreeTheNextOneWhileItOpens) {
    const auto earlier = Windows().Show<TimeoutScreenModel>(1);
    Await(earlier->ShowCompletion());
    // The frame at which the earlier screen's one second would be over, at 60 frames a second.
    const int due = FramesRun() + 60;
    earlier->Dispose();
    Await(earlier->HideCompletion());
    // Stops six frames before that moment, so that the timeout falls due while the next screen is
    // opening. The hide must have left at least those six frames.
    Step(due - 6 - FramesRun());

    const auto model = Open(std::make_shared<TimeoutScreenModel>(30));
    // Proves that the opening really spanned the moment; otherwise the checks below would pass
    // without testing anything.
    ASSERT_GT(FramesRun(), due);
    EXPECT_FALSE(TryFind("Abort"));
    Tap(Vec2(270, 480));
    RunFor(0.5);
    EXPECT_FALSE(model->HideInitiation().IsDone());
    model->Dispose();
    Await(model->HideCompletion());
}

} // namespace

} // namespace Core::UI
