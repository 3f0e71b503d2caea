#include "engine/canvas/Button.h"
#include "tests/ui/Core.UI/WidgetKitTest.h"
#include "ui/Core.UI/Scrolling/InfiniteScroll.h"
#include "ui/Core.UI/Scrolling/ScrollRectExtensions.h"

namespace Core::UI {
namespace {

class CarouselTest : public WidgetKitTest {
protected:
    InfiniteScroll& ShowCarousel() { return Fill(Show<InfiniteScroll>(R"({"extends": "templates/kit/Carousel"})")); }

    /// With two items, twice over: the pages are called "0" and "1".
    InfiniteScroll& Fill(InfiniteScroll& carousel) {
        for (const auto& page : Find("Pages").Children()) {
            page->Destroy();
        }
        for (const char* name : {"0", "1", "0", "1"}) {
            Entity::Create(name, &Find("Pages")).GetRect().SetSize({1312, 600});
        }
        carousel.Initialize(2, 4);
        RunFor(1);
        return carousel;
    }

    /// The page in the middle of the screen, and the place of the lit dot.
    static std::string Shown() {
        std::string shown;
        for (const auto& page : Find("Pages").Children()) {
            shown += std::abs(ScreenPointOf(*page).x - 270) < 0.5f ? "page " + page->Name() : "";
        }
        for (const auto& dot : Find("Dots").Children()) {
            shown += dot->GetComponent<StateViewContainer>()->State() == "on"
                         ? fmt::format(", dot {}", dot->SiblingIndex())
                         : "";
        }
        return shown;
    }

    /// The page whose middle is nearest to this x on the screen.
    static const Entity& PageNearest(float x) {
        return *std::ranges::min(Find("Pages").Children(), {},
                                 [x](const auto& page) { return std::abs(ScreenPointOf(*page).x - x); });
    }

    void Swipe(float pixels) {
        Drag({270, 480}, {270 + pixels, 480});
        RunFor(0.5);
    }
};

TEST_F(CarouselTest, EachSwipeTurnsOnePageForEverAlsoAfterASecondInitialisation) {
    Fill(ShowCarousel());
    for (int swipe = 0; swipe < 16; ++swipe) {
        ASSERT_EQ(Shown(), fmt::format("page {0}, dot {0}", swipe % 2)) << swipe;
        Swipe(swipe < 5 ? -150 : 150);
    }
}

// Arabic mirrors the carousel: its next page then waits on the left, and a swipe to the right brings it in.
TEST_F(CarouselTest, ASwipeBringsInThePageThatTheFingerDrawsAlsoInAMirroredCarousel) {
    for (const int mirror : {1, -1}) {
        SCOPED_TRACE(mirror);
        InfiniteScroll& carousel = Fill(
            Show<InfiniteScroll>(fmt::format(R"({{"extends": "templates/kit/Carousel", "scale": [{}, 1]}})", mirror)));
        const Entity& next = PageNearest(270.0f + 510 * float(mirror));
        Swipe(-150.0f * float(mirror));
        EXPECT_NEAR(ScreenPointOf(next).x, 270, 0.5f);
        carousel.Owner().DestroyImmediately();
    }
}

TEST_F(CarouselTest, ItTurnsByItselfUnlessLockedAndToAClickedDot) {
    InfiniteScroll& carousel = ShowCarousel();
    RunFor(4);
    EXPECT_EQ(Shown(), "page 1, dot 1");

    carousel.LockAutoScroll();
    RunFor(5);
    EXPECT_EQ(Shown(), "page 1, dot 1");
    Tap(*Find("Dots").Children().front());
    RunFor(0.5);
    EXPECT_EQ(Shown(), "page 0, dot 0");
}

// A window that closes with its carousel turned some pages, and fills it again when it opens once more, shows a page
// at once rather than a gap until the next turn, however far it had turned.
TEST_F(CarouselTest, APageStandsInViewWhenItIsFilledAgainAfterTurning) {
    for (const float turning : {0.0f, 9.0f, 30.0f, 60.0f}) {
        SCOPED_TRACE(fmt::format("turning for {} s", turning));
        InfiniteScroll& carousel = ShowCarousel();
        for (const auto& page : Find("Pages").Children()) {
            page->Destroy();
        }
        for (int cell = 0; cell < 9; ++cell) {
            Entity::Create(std::to_string(cell % 3), &Find("Pages")).GetRect().SetSize({1312, 600});
        }
        carousel.Initialize(3, 9);
        RunFor(turning);
        carousel.Owner().SetActive(false);
        RunFor(0.1);
        carousel.Owner().SetActive(true);
        carousel.Initialize(3, 9);
        RunFor(0.5);
        EXPECT_THAT(Shown(), testing::StartsWith("page "));
        carousel.Owner().DestroyImmediately();
    }
}

TEST_F(CarouselTest, ScrollingToAnItemCentresItAsFarAsTheEndsAllow) {
    auto& list = Show<ScrollView>(R"({"extends": "templates/kit/ScrollList", "children": {"Items": {"children": {
        "First": {"size": 1000}, "Middle": {"size": 2000}, "Last": {"size": 1000}}}}})");
    EXPECT_GT(ScrollRectExtensions::TestViewport(list, Find("Last").GetRect()), 1000);

    Await(ScrollRectExtensions::ScrollToCenter(list, Find("Middle").GetRect(), 0.2f, Ease::OutQuad));
    EXPECT_NEAR(ScreenPointOf(Find("Middle")).y, 480, 0.1);
    Await(ScrollRectExtensions::ScrollToCenter(list, Find("Last").GetRect(), 0, Ease::Linear));
    EXPECT_NEAR(list.NormalizedPosition().y, 0, 1e-4);
}

// A list put at an item at once takes a tap there at once. One that scrolls there over a while moves under a finger
// that stays still: what passes under it, or has only just stopped there, takes no tap; once still, it does.
TEST_F(CarouselTest, AnItemThatAScrollBringsUnderTheFingerTakesNoQuickTap) {
    auto& list = Show<ScrollView>(R"({"extends": "templates/kit/ScrollList", "children": {"Items": {"children": {
        "First": {"size": 1000, "Image": {}, "Button": {}}, "Middle": {"size": 2000, "Image": {}, "Button": {}},
        "Last": {"size": 1000, "Image": {}, "Button": {}}}}}})");
    std::string clicks;
    for (const auto& button : list.Owner().GetComponentsInChildren<Button>()) {
        button->Clicked.Connect([&clicks, name = button->Owner().Name()] { clicks += name; });
    }
    const auto clicksAt = [&](Vec2 point) {
        Tap(point);
        return std::exchange(clicks, {});
    };
    Await(ScrollRectExtensions::ScrollToCenter(list, Find("Middle").GetRect(), 0, Ease::Linear));
    Step();
    const Vec2 finger = ScreenPointOf(Find("Middle"));
    EXPECT_EQ(clicksAt(finger), "Middle");

    const Task<> scrolling = ScrollRectExtensions::ScrollToCenter(list, Find("Last").GetRect(), 0.5f, Ease::Linear);
    RunFor(0.25);
    EXPECT_EQ(clicksAt(finger), "") << "as it scrolls";
    Await(scrolling);
    EXPECT_EQ(clicksAt(finger), "") << "as it stops";
    RunFor(1);
    EXPECT_EQ(clicksAt(ScreenPointOf(Find("Last"))), "Last");
}

} // namespace
} // namespace Core::UI
