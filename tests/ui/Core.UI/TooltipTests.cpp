#include "engine/canvas/Button.h"
#include "engine/text/Label.h"
#include "tests/kit/game/Covers.h"
#include "tests/ui/Core.UI/ScreenTest.h"
#include "ui/Core.UI/Notices/NoticeController.h"
#include "ui/Core.UI/Notices/TextNotice.h"
#include "ui/Core.UI/Screen/SafeArea.h"
#include "ui/Core.UI/Tooltips/TooltipContent.h"
#include "ui/Core.UI/Tooltips/TooltipController.h"
#include "ui/Core.UI/Veils/UITutorialLocker.h"

namespace Core::UI {

namespace {

class TooltipTest : public ScreenTest {
protected:
    Entity& TargetAt(Vec2 place, float size = 160) {
        return Build(fmt::format(R"({{"at": [{}, {}], "size": {}, "Image": {{"sprite": "art/icons/gift"}}}})", place.x,
                                 place.y, size),
                     &Find("UI"));
    }

    std::shared_ptr<TooltipModel> Point(Entity& target, TooltipPosition position = TooltipPosition::AutoVertical) {
        return Get<TooltipController>().Show(TooltipModel::CreateTextTooltip(target, "ads.rewarded.error", position));
    }

    std::shared_ptr<TooltipModel> Settled(std::shared_ptr<TooltipModel> model) {
        Await(model->ShowCompletion());
        Step(3);
        return model;
    }
};

TEST_F(TooltipTest, TheBubbleStaysOnScreenWithItsArrowOnTheTarget) {
    const struct {
        Vec2 place;
        TooltipPosition position;
        std::string_view edge;
        Vec2 direction;
    } cases[] = {
        {{0, 600}, TooltipPosition::Auto, "Top", {0, -1}},
        {{600, 0}, TooltipPosition::Auto, "Right", {-1, 0}},
        {{-600, 900}, TooltipPosition::AutoHorizontal, "Left", {1, 0}},
        {{-560, -900}, TooltipPosition::AutoVertical, "Bottom", {0, 1}},
    };
    for (const auto& [place, position, edge, direction] : cases) {
        SCOPED_TRACE(edge);
        Entity& target = TargetAt(place);
        Settled(Point(target, position));
        SaveCapture(fmt::format("tooltip-{}", edge));

        // What it draws: its margins on the edges without an arrow hold nothing.
        const Rect bubble = ScreenRectOf(Find("Bubble/Paper").GetRect());
        EXPECT_GT(bubble.x, -0.1f);
        EXPECT_LT(bubble.Max().x, 540.1f);
        const Vec2 tip = target.InverseTransformPoint(Find(fmt::format("Bubble/{}/Arrow", edge)).Position());
        EXPECT_LT(glm::distance(tip, direction * 80.0f), 1);
        Get<TooltipController>().Hide();
        RunFor(0.5);
    }
}

// Nor does it run under what the safe area leaves out, such as an advert banner at the foot or a notch at the top,
// while its arrow stays on the target beside it.
TEST_F(TooltipTest, TheBubbleKeepsOutOfTheStripsThatTheSafeAreaLeavesOut) {
    const struct {
        AnchorPosition side;
        Vec2 place;
    } cases[] = {
        {AnchorPosition::BottomCenter, {600, -890}},
        {AnchorPosition::TopCenter, {-600, 890}},
    };
    // A small target just clear of the strip, so that a bubble stood in the middle of its side reaches into it.
    for (const auto& [side, place] : cases) {
        SCOPED_TRACE(EnumName(side));
        SafeArea::RegisterUnsafeArea("strip", side, 110);
        Entity& target = TargetAt(place, 60);
        Settled(Point(target, TooltipPosition::AutoHorizontal));
        SaveCapture(fmt::format("tooltip-strip-{}", EnumName(side)));

        const Rect bubble = ScreenRectOf(Find("Bubble/Paper").GetRect());
        const Rect safe = SafeArea::GetSafeArea();
        EXPECT_GE(bubble.Min().y, safe.Min().y - 0.1f);
        EXPECT_LE(bubble.Max().y, safe.Max().y + 0.1f);
        const std::vector<std::string> apart = Kit::TooltipsApartFromTheirTargets();
        EXPECT_TRUE(apart.empty()) << fmt::format("{}", fmt::join(apart, "; "));
        Get<TooltipController>().Hide();
        RunFor(0.5);
        SafeArea::UnregisterUnsafeArea("strip");
        target.DestroyImmediately();
    }
}

// A bubble that answers taps stays for them; one that does not gives way to what lies under it, below.
TEST_F(TooltipTest, PressesOnItsTargetAndOnABubbleThatAnswersThemLeaveItOpen) {
    Entity& target = TargetAt({});
    int clicks = 0;
    int buttonClicks = 0;
    const auto model = std::make_shared<TooltipModel>(target, TooltipPosition::Above);
    model->AddContentText("alert.locked")
        .AddContent(std::make_shared<TooltipContentButtonInjection>("button.ok", [&] { ++buttonClicks; }, "", 1));
    model->ClickCallback = [&] { ++clicks; };
    Settled(Get<TooltipController>().Show(model));
    SaveCapture("tooltip-button");

    Tap(target);
    Tap("TextContent");
    Tap("ButtonContent");
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(buttonClicks, 1);
    EXPECT_FALSE(model->HideInitiation().IsDone());
}

// Where the bubble has to lie over buttons, a tap on it, on its paper or in the margin round it, only closes it, and
// the button under it takes the next tap; a tap beside it closes it and goes on to what it lands on, as if it were not
// there.
TEST_F(TooltipTest, ATapOnTheBubbleOnlyClosesItAndOneBesideItGoesOnToWhatItLandsOn) {
    // A wall of buttons all round the target, so that the bubble finds no place clear of them.
    std::map<std::string, int> clicks;
    std::vector<Entity*> walls;
    for (int row = -3; row <= 3; ++row) {
        for (int column = -2; column <= 2; ++column) {
            if (row == 0 && column == 0) {
                continue;
            }
            const std::string name = fmt::format("Wall{}_{}", row, column);
            Entity& brick = Build(fmt::format(R"({{"at": [{}, {}], "size": 200, "Image": {{}}, "Button": {{}}}})",
                                              column * 200, row * 200),
                                  &Find("UI"));
            brick.SetName(name);
            walls.push_back(&brick);
            brick.GetComponent<Button>()->Clicked.Connect([&clicks, name] { ++clicks[name]; });
        }
    }
    Entity& target = TargetAt({});
    for (const std::string_view where : {"paper", "margin", "beside"}) {
        SCOPED_TRACE(where);
        const bool onTheBubble = where != "beside";
        clicks.clear();
        const auto model = Settled(Point(target));
        const Rect paper = ScreenRectOf(Find("Bubble/Paper").GetRect());
        const Rect bubble = ScreenRectOf(Find("Bubble").GetRect());
        // Beside it, the middle of a button that it leaves whole.
        const auto apart = std::ranges::find_if(
            walls, [&](Entity* brick) { return !ScreenRectOf(brick->GetRect()).Overlaps(bubble); });
        ASSERT_NE(apart, walls.end());
        const Vec2 spot = where == "paper"    ? paper.Center()
                          : where == "margin" ? Vec2((bubble.Min().x + paper.Min().x) / 2, paper.Center().y)
                                              : ScreenRectOf((*apart)->GetRect()).Center();
        const auto under =
            std::ranges::find_if(walls, [&](Entity* brick) { return ScreenRectOf(brick->GetRect()).Contains(spot); });
        ASSERT_NE(under, walls.end()) << "no button under the spot";
        const std::string name = (*under)->Name();

        Tap(spot);
        Await(model->HideCompletion(), 1);
        EXPECT_EQ(clicks[name], onTheBubble ? 0 : 1);
        Tap(spot);
        EXPECT_EQ(clicks[name], onTheBubble ? 1 : 2);
    }
}

TEST_F(TooltipTest, ItClosesWhenThePlayerTurnsToSomethingElse) {
    Entity& target = TargetAt({});
    const std::function<void()> causes[] = {
        [&] { Tap(Corner); },
        [&] { Tap("TextContent"); },
        [&] { RunFor(3); },
        [&] { EXPECT_TRUE(Point(target)->Token().IsCancelled()); },
        [&] { Settled(Point(TargetAt({0, 500}))); },
        [&] { OpenProbe(); },
    };
    for (const auto& cause : causes) {
        bool closed = false;
        const auto model = Settled(Point(target));
        model->CloseCallback = [&] { closed = true; };
        cause();
        Await(model->HideCompletion(), 0.5);
        EXPECT_TRUE(closed);
    }
}

TEST_F(TooltipTest, ADestroyedTargetCostsOnlyItsOwnTooltip) {
    ExpectError("destroyed");
    Entity& target = TargetAt({});
    const auto model = Point(target);
    target.DestroyImmediately();
    EXPECT_THROW(Await(model->HideCompletion()), Cancelled);
    Settled(Point(TargetAt({})));
}

using NoticeTest = ScreenTest;

TEST_F(NoticeTest, OneNoticeShowsAtATimeAndAMissingTemplateDoesNotBlockTheNext) {
    auto& notices = Get<NoticeController>();
    ExpectError("templates/Gone is NULL!");
    notices.Show<TextNoticeModel>("alert.locked", "templates/Gone");

    const auto first = notices.Show<TextNoticeModel>("ads.rewarded.error");
    EXPECT_TRUE(notices.Show<TextNoticeModel>("button.ok")->Token().IsCancelled());
    RunFor(1);
    SaveCapture("notice");

    const auto next = std::make_shared<TextNoticeModel>("button.no");
    Await(notices.ShowNext(next), 1);
    EXPECT_EQ(first->HideCompletion().Status(), TaskStatus::Succeeded);
    EXPECT_EQ(Find<Label>("TextNotice/Label").Text(), "No");
    Await(next->HideCompletion(), 3);
}

TEST_F(NoticeTest, TheTutorialLockRefusesAPressWithItsHint) {
    auto& locker = Get<UITutorialLocker>();
    EXPECT_FALSE(locker.Check());
    locker.SetLock("button.no");
    locker.Unlock();
    locker.SetLock();
    EXPECT_TRUE(locker.Check());
    EXPECT_EQ(WaitFor("TextNotice/Label").GetComponent<Label>()->Text(), "Not unlocked yet!");
}

} // namespace

} // namespace Core::UI
