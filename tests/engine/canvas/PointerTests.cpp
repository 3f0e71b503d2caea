/*
 * Builds small canvases from JSON snippets, sends taps, drags and wheel steps at points of them,
 * and checks which button heard the click or where a list came to rest. Show connects the buttons
 * it finds to one string of names, and reading that string empties it, so one test can make
 * several independent checks. The tests of lists and rows also let frames or seconds pass between
 * input and check, since gliding, springing back and the wait after a movement depend on time.
 */
#include "engine/canvas/Button.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/GraphicRaycaster.h"
#include "engine/canvas/ScrollView.h"
#include "engine/canvas/Toggle.h"
#include "engine/input/EventSystem.h"
#include "engine/physics/ColliderRaycaster.h"
#include "engine/scene/Scene.h"
#include "tests/engine/canvas/CanvasTest.h"

namespace Engine {
namespace {

constexpr Vec2 Middle{50, 50};

class PointerTest : public CanvasTest {
protected:
    /// Also notes the clicks of every button, by its name.
    void Show(std::string_view children) {
        CanvasTest::Show(children);
        for (const Ref<Button>& button : Scene::Current().FindComponents<Button>()) {
            // The name is read once, while connecting. Buttons made after Show are not heard, so
            // whatever a test wants noted has to exist by then.
            button->Clicked.Connect([this, name = button->Owner().Name()] { _clicks += name; });
        }
    }

    // Hands the names over and leaves the string empty, so each call reports the clicks since the
    // one before.
    std::string Clicks() { return std::exchange(_clicks, {}); }
    // Clicks noted earlier and not yet read come back too, so an exact result here also proves
    // that nothing before it clicked.
    std::string ClicksAt(Vec2 point) {
        Tap(point);
        return Clicks();
    }

    void ShowList() {
        // Item fills the content from its top edge down and is the only button, so a tap that
        // counts gives "Item" wherever the list stands.
        Show(R"("List": {"RectMask": {}, "ScrollView": {"content": "Item"}, "children": {
                  "Item": {"anchor": "stretch-top", "pivot": [0.5, 1], "size": [0, 400], "Graphic": {}, "Button": {}}}})");
    }

private:
    std::string _clicks;
};

TEST_F(PointerTest, TheTopmostGraphicTakesTheClickHoweverLittleOfItShows) {
    Show(R"("Back": {"Image": {}, "Button": {}},
            "Front": {"Button": {}, "CanvasGroup": {"alpha": 0}, "children": {"Face": {"size": 40, "Graphic": {}}}})");
    // Face covers 30 to 70 on both axes and has no button, so its hit goes up to the button of its
    // parent. Alpha 0 does not let the hit through.
    EXPECT_EQ(ClicksAt(Middle), "Front");
    EXPECT_EQ(ClicksAt({5, 5}), "Back");

    Find<CanvasGroup>("Front").SetInteractable(false);
    // A group that is not interactable still stops the pointer: the click is lost and does not
    // fall to Back. Only switching off its raycasts opens the way.
    EXPECT_EQ(ClicksAt(Middle), "");
    Find<CanvasGroup>("Front").SetBlocksRaycasts(false);
    EXPECT_EQ(ClicksAt(Middle), "Back");
}

TEST_F(PointerTest, ALiftedCanvasTakesHitsAboveAVeilOnlyWithACasterOfItsOwn) {
    Show(R"("Lifted": {"Image": {}, "Button": {}, "Canvas": {"overrideSorting": true, "sortingLayer": "UIOverlay"}},
            "Veil": {"Image": {}, "Button": {}})");
    // Drawing order alone decides nothing here: without a raycaster on its own canvas, Lifted
    // loses to the sibling that comes after it.
    EXPECT_EQ(ClicksAt(Middle), "Veil");
    Find("Lifted").AddComponent<GraphicRaycaster>();
    EXPECT_EQ(ClicksAt(Middle), "Lifted");
}

TEST_F(PointerTest, FiltersMasksAndCollapsedGraphicsLetThePointerThrough) {
    struct LeftHole final : Component, IRaycastFilter {
        bool LetsHit(Vec2 point) const override { return point.x > 50; }
    };
    Show(R"("Back": {"Image": {}, "Button": {}}, "Veil": {"Image": {}, "Button": {}},
            "Clip": {"size": 10, "RectMask": {}, "children": {"Big": {"size": 400, "Image": {}, "Button": {}}}},
            "Flat": {"scale": 0, "Image": {}, "Button": {}})");
    Find("Veil").AddComponent<LeftHole>();

    // The filter refuses x = 20, so the hit goes on to Back. Big would cover this point with its
    // 400 units, but Clip cuts it to 45 to 55, and Flat, scaled to nothing, is hit nowhere, not
    // even at the middle.
    EXPECT_EQ(ClicksAt({20, 50}), "Back");
    EXPECT_EQ(ClicksAt({80, 50}), "Veil");
    EXPECT_EQ(ClicksAt(Middle), "Big");
}

TEST_F(PointerTest, APressIsNoClickIfItEndsElsewhereOrInputIsSwitchedOffMeanwhile) {
    Show(R"("Button": {"size": 40, "Image": {}, "Button": {}})");
    Drag(Middle, {5, 5});
    EXPECT_EQ(Clicks(), "");

    Press(Middle);
    // Switching input off drops the press at once. The release that follows the switching on
    // belongs to no press, and the next full tap works as usual.
    EventSystem::Current()->SetEnabled(false);
    EXPECT_FALSE(Find<Button>("Button").IsPressed());
    EventSystem::Current()->SetEnabled(true);
    Release();
    EXPECT_EQ(Clicks(), "");
    EXPECT_EQ(ClicksAt(Middle), "Button");
}

TEST_F(PointerTest, AHandlerMayDestroyItsButtonAndTheEventSystem) {
    Show(R"("Button": {"Image": {}, "Button": {}})");
    // The handler from Show was connected first, so the name is noted before this one destroys the
    // tree. The second tap then has to do nothing, without failing.
    Find<Button>("Button").Clicked.Connect([] { Find("Button").Parent()->DestroyImmediately(); });

    EXPECT_EQ(ClicksAt(Middle), "Button");
    EXPECT_EQ(ClicksAt(Middle), "");
}

TEST_F(PointerTest, AToggleIsSelectedByItsClickUntilAClickOnNothing) {
    Show(R"("Toggle": {"size": 40, "Image": {}, "Toggle": {"onView": "Tick"}, "children": {"Tick": {}}})");
    std::vector<bool> changes;
    Find<Toggle>("Toggle").ValueChanged.Connect([&](bool on) { changes.push_back(on); });
    // Turns the toggle on without raising ValueChanged, so the tap's change to false is the only
    // one in the list.
    Find<Toggle>("Toggle").SetOnWithoutNotice(true);

    Tap(Middle);
    EXPECT_EQ(changes, std::vector{false});
    EXPECT_EQ(TryFind("Tick"), nullptr);
    EXPECT_EQ(EventSystem::Current()->Selected(), &Find("Toggle"));
    Tap(Vec2(5, 5));
    EXPECT_EQ(EventSystem::Current()->Selected(), nullptr);
}

TEST_F(PointerTest, CollidersTakeClicksBehindTheCanvas) {
    MainCamera().Owner().AddComponent<ColliderRaycaster>();
    // The house must be built before Show, which is what connects its button too.
    Build(R"({"children": {"House": {"position": [50, 50, 0], "BoxCollider": {"size": 60}, "Button": {}}}})");
    Show(R"("Sign": {"size": 20, "Image": {}, "Button": {}})");

    EXPECT_EQ(ClicksAt(Middle), "Sign");
    // Sign covers 40 to 60 and the collider 20 to 80, so 30 lies on the house alone and 5 on
    // neither.
    EXPECT_EQ(ClicksAt({30, 30}), "House");
    EXPECT_EQ(ClicksAt({5, 5}), "");
}

TEST_F(PointerTest, ADragScrollsWithoutClickingGlidesOnAndSpringsBackFromTheEnd) {
    ShowList();
    ScrollView& list = Find<ScrollView>("List");

    Drag({50, 10}, {50, 70}, 30);
    const float released = list.Content()->AnchoredPosition().y;
    // The pointer travels 60 units, and the content has to follow by 45 to 65. What it gains after
    // the release is the glide.
    EXPECT_NEAR(released, 55, 10);
    RunFor(2);
    EXPECT_GT(list.Content()->AnchoredPosition().y, released + 10);
    EXPECT_EQ(Clicks(), "");

    list.SetNormalizedPosition(1, 1);
    Press({50, 90});
    MoveTo({50, 10}, 5);
    // The pointer pulls 80 units past the start, but the content gives way by less than 50. After
    // the release it springs back to the normalized position 1, which is the top.
    EXPECT_THAT(list.Content()->AnchoredPosition().y, testing::AllOf(testing::Lt(-10), testing::Gt(-50)));
    Release();
    RunFor(1);
    EXPECT_NEAR(list.NormalizedPosition().y, 1, 0.002);
    EXPECT_EQ(ClicksAt(Middle), "Item");
}

TEST_F(PointerTest, TheWheelScrollsAndStopsAtTheEnds) {
    ShowList();
    Scroll(Middle, -1);
    EXPECT_EQ(Find("Item").GetRect().AnchoredPosition().y, 200);
    // One step moved 200 units, so five more would go far beyond a content of 400. The position
    // has to be exactly 0, with no overshoot.
    Scroll(Middle, -5);
    EXPECT_EQ(Find<ScrollView>("List").NormalizedPosition().y, 0);
}

TEST_F(PointerTest, NestedScrollViewsShareDragsByDirection) {
    Show(R"("List": {"ScrollView": {"content": "Row", "glide": 0}, "children": {
              "Row": {"size": [100, 400], "ScrollView": {"content": "Cards", "horizontal": true, "vertical": false, "glide": 0},
                      "children": {"Cards": {"size": 400, "Graphic": {}}}}}})");
    // The drag starts on the inner view but goes 60 up and 2 across, so the outer list takes all
    // of it and Cards does not move even by those 2.
    Drag({50, 20}, {52, 80});
    EXPECT_GT(Find("Row").GetRect().AnchoredPosition().y, 40);
    EXPECT_EQ(Find("Cards").GetRect().AnchoredPosition(), Vec2(0));
    Drag({20, 50}, {80, 52});
    EXPECT_GT(Find("Cards").GetRect().AnchoredPosition().x, 40);
}

// A finger that aims at what it sees may land on what has moved in meanwhile: a list gliding after a fling, a carousel
// turning by itself, a row closing up over an item that has gone. Until that has stood still for a moment, its tap
// clicks nothing; once still, it clicks as ever.
TEST_F(PointerTest, AListThatMovesUnderTheFingerTakesNoQuickTapUntilItHasStoodStill) {
    ShowList();
    EXPECT_EQ(ClicksAt(Middle), "Item") << "a list that is just laid out takes a tap at once";
    Find<ScrollView>("List").SetNormalizedPosition(1, 0.5f);
    Step();
    EXPECT_EQ(ClicksAt(Middle), "Item") << "a list put in place takes a tap at once";
    // The same way as the slow drag of the scroll test, but in 3 steps instead of 30.
    const auto fling = [this] { Drag({50, 10}, {50, 70}, 3); };
    // What turns a list by itself says so.
    const auto turn = [] {
        ScrollView& list = Find<ScrollView>("List");
        RectTransform& content = Require(list.Content());
        content.SetAnchoredPosition(content.AnchoredPosition() + Vec2(0, 30));
        list.MarkMoved();
    };
    for (const auto& [what, move] :
         {std::pair<const char*, std::function<void()>>{"a fling", fling}, {"a turn", turn}}) {
        SCOPED_TRACE(what);
        move();
        Step(3);
        EXPECT_EQ(ClicksAt(Middle), "");
        // A fifth of a second is still too short. The 3 seconds after it cover both the end of the
        // glide and the wait.
        RunFor(0.2);
        EXPECT_EQ(ClicksAt(Middle), "");
        RunFor(3);
        EXPECT_EQ(ClicksAt(Middle), "Item");
    }
}

// What a row is first laid out with, and what comes at its end, is placed there, not moved: the others take a tap at
// once. An item that closes the gap of one that has gone takes none until it has stood still in its new place.
TEST_F(PointerTest, AnItemThatARowMovesUnderTheFingerTakesNoQuickTap) {
    Show(R"("Row": {"size": [100, 30], "HorizontalLayoutGroup": {"align": [0, 0.5], "list": true}, "children": {
              "A": {"size": 30, "Image": {}, "Button": {}}, "B": {"size": 30, "Image": {}, "Button": {}},
              "C": {"size": 30, "Image": {}, "Button": {}}}})");
    const Vec2 first(10, 50);
    EXPECT_EQ(ClicksAt(first), "A");
    Build(R"({"size": 10})", &Find("Row"));
    Step();
    EXPECT_EQ(ClicksAt(first), "A");
    // B moves from 30 to 60 into 0 to 30, and so comes under x = 10, where A was.
    Find("A").SetActive(false);
    Step(2);
    EXPECT_EQ(ClicksAt(first), "");
    RunFor(0.5);
    EXPECT_EQ(ClicksAt(first), "B");
}

} // namespace
} // namespace Engine
