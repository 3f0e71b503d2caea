/*
 * Builds small widget trees from JSON on the fixture's canvas and checks what the widgets show
 * after some simulated time. Each test begins with Show, which runs one step after building the
 * entity, so the widgets have had a frame before the first check. Time then moves through Step,
 * RunFor or Await, and the expected values follow from the numbers in the JSON.
 */
#include "engine/canvas/Image.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/text/Label.h"
#include "tests/ui/Core.UI/WidgetKitTest.h"
#include "ui/Core.UI/Controls/BurstAnimator.h"
#include "ui/Core.UI/Controls/ClickTimeoutButton.h"
#include "ui/Core.UI/Controls/ProgressBar.h"
#include "ui/Core.UI/Controls/UIAnimator.h"
#include "ui/Core.UI/Groups/AlphaGroup.h"
#include "ui/Core.UI/Groups/CanvasSortOrderController.h"
#include "ui/Core.UI/StateViews/StateViewContainer.h"

namespace Core::UI {
namespace {

TEST_F(WidgetKitTest, AStateShowsTheFirstEntryThatListsItOrElseTheDefaultAndStopsAtANestedContainer) {
    auto& container = Show<StateViewContainer>(R"({"StateViewContainer": {}, "Image": {},
        "StateViewGraphicColor": {"states": {"A|B": "#FF0000", "B|C": "#00FF00"}, "default": "#0000FF"},
        "children": {"Nested": {"StateViewContainer": {}, "StateViewActivity": {}}}})");

    // B stands in both lists and takes red from the first; C is in the second alone and takes
    // green. "A|" is a piece of a key but not a state in it, so it falls to the default blue,
    // which a plain text search in the key would get wrong.
    for (const auto& [state, rgb] : {std::pair{"B", 0xFF0000}, {"C", 0x00FF00}, {"A|", 0x0000FF}, {"", 0x0000FF}}) {
        container.SetState(state);
        EXPECT_EQ(container.Owner().GetComponent<Image>()->GetColor(), Color::Hex(rgb)) << state;
    }
    // The outer container's states must not reach the activity view under the nested container,
    // where they could hide it.
    EXPECT_NE(TryFind("Nested"), nullptr);
}

TEST_F(WidgetKitTest, AnAnimationLastsAsLongAsItsLongestClipAndDropsAPendingTrigger) {
    auto& animator = Show<UIAnimator>(R"({"UIAnimator": {"animators": ["Short", "Long"]}, "children": {
        "Short": {"Animator": {"states": {"Idle": {}, "Show": {"length": 0.2}}}},
        "Long": {"Animator": {"states": {"Idle": {}, "Hide": {"length": 9}, "Show": {"length": 0.5}}}}}})");
    // Left pending on purpose: if Show did not drop this trigger, Long could enter its Hide clip
    // of 9 seconds.
    Find<Animator>("Long").SetTrigger("Hide");

    const Task<> show = animator.Show();
    // Short ends at 0.2 and Long at 0.5, so the task is still open at 0.45 and done at 0.55.
    RunFor(0.45);
    EXPECT_FALSE(show.IsDone());
    RunFor(0.1);
    EXPECT_TRUE(show.IsDone());
    EXPECT_EQ(Find<Animator>("Long").CurrentState().Name, "Show");
}

TEST_F(WidgetKitTest, ASecondClickWithinHalfASecondIsIgnored) {
    auto& button = Show<ClickTimeoutButton>(R"({"size": 300, "Graphic": {}, "ClickTimeoutButton": {}})");
    int clicks = 0;
    button.Clicked.Connect([&] { ++clicks; });

    // The taps come at 0, 0.27 and 0.54 seconds. The ignored second tap must not restart the wait:
    // the third is 0.27 after it, but 0.54 after the one that counted.
    for (const int expected : {1, 1, 2}) {
        Tap(button.Owner());
        EXPECT_EQ(clicks, expected);
        RunFor(0.27);
    }
}

TEST_F(WidgetKitTest, ABarMovesEvenlyStopsWhereItIsCancelledAndJumpsWhenItHasNoTime) {
    auto& bar =
        Show<ProgressBar>(R"({"extends": "templates/kit/Bar", "size": [1020, 72], "ProgressBar": {"value": 0.2}})");
    const RectTransform& fill = Find("Fill").GetRect();
    // A value of 0.2 gives 200, so a full bar is 1000 wide; the widths below use that scale.
    EXPECT_FLOAT_EQ(fill.Size().x, 200);

    const CancellationSource cancellation;
    const Task<> moving = bar.UpdateValue(0.8f, 1, false, {}, cancellation.Token());
    // Half of the one second takes the value halfway from 0.2 to 0.8, so to 0.5 and a width of
    // 500. The margin allows for a frame or two.
    RunFor(0.5);
    cancellation.Cancel();
    EXPECT_THROW(Await(moving), Cancelled);
    EXPECT_NEAR(fill.Size().x, 500, 25);

    Await(bar.UpdateValue(0.7f, false));
    EXPECT_EQ(bar.Value(), 0.7f);
    Await(bar.UpdateValue(0.1f, 0, false));
    EXPECT_FLOAT_EQ(fill.Size().x, 100);
}

TEST_F(WidgetKitTest, ACounterCountsFromWhatItShowsAndEndsExactly) {
    Show(R"({"extends": "templates/kit/Counter"})");
    auto& counter = Find<BurstAnimator>("Value");
    counter.Animate(100, 10);
    // This replaces the count that has just begun. No float holds 2 000 000 001, as floats of that
    // size lie 128 apart, so the last check fails if the end value passes through one.
    counter.Animate(2'000'000'001, 0.5f);

    RunFor(0.25);
    EXPECT_NEAR(counter.Remains(), 0.25f, 0.02f);
    EXPECT_THAT(Find<Label>("Value").Text(), testing::StartsWith("1 "));
    RunFor(1);
    EXPECT_EQ(Find<Label>("Value").Text(), "2 000 000 001");
}

TEST_F(WidgetKitTest, AnAlphaGroupPassesItsAlphaDownThroughTheChildsCurve) {
    auto& group = Show<AlphaGroup>(R"({"AlphaGroup": {}, "children": {
        "Child": {"Label": {}, "AlphaGroup": {"syncWithParent": true, "parentAlpha": "InQuad"}}}})");
    group.Alpha = 0.5f;
    Step();
    // InQuad squares the parent's alpha: 0.5 * 0.5 = 0.25.
    EXPECT_FLOAT_EQ(Find<Label>("Child").Alpha(), 0.25f);
}

TEST_F(WidgetKitTest, SortOrdersAddUpFromTheNearestRoot) {
    auto& root = Show<CanvasSortOrderController>(R"({"CanvasSortOrderController": {"root": true}, "children": {
        "Middle": {"CanvasSortOrderController": {"order": 3}, "children": {"Inner": {"CanvasSortOrderController": {"order": 2}}}}}})");
    root.SetOrder(10);
    Step();
    // 10 from the root, 3 from Middle and 2 from Inner.
    EXPECT_EQ(Find<Canvas>("Inner").SortingOrder(), 15);
}

TEST_F(WidgetKitTest, ParticlesOnACanvasAreDrawnAndClippedThere) {
    Show(R"({"anchor": [0, 0, 0.5, 1], "size": 0, "RectMask": {}, "children": {"Burst": {"anchor": "right", "size": 0,
        "ParticleSystem": {"maxParticles": 20000, "size": 400, "colors": ["#FF0000"], "bursts": [{"count": 1}]},
        "UIParticleSystem": {}}}})");
    Step();
    const Bitmap picture = Capture();

    // The mask covers the left half, up to x = 270, and the particle is centred on that edge. Its
    // 400 canvas units are 150 pixels, from 195 to 345, so x = 290 lies inside the particle and
    // stays dark only because it is clipped.
    EXPECT_EQ(picture.At(250, 480).r, 1);
    EXPECT_LT(picture.At(290, 480).r, 0.5f);
    EXPECT_EQ(Find<ParticleSystem>("Burst").Settings().MaxParticles, 14000);
}

} // namespace
} // namespace Core::UI
