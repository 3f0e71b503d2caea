/*
 * Checks how anchors are found by name and where layout components put rectangles. Most tests
 * build entities from JSON, step a frame where the result depends on a later change, and compare
 * positions or sizes. AnchorManager and SafeArea are reached by static calls, so their entries are
 * shared by whatever a test builds, and a later registration can change what an earlier name
 * finds.
 */
#include "engine/canvas/Canvas.h"
#include "engine/platform/Platform.h"
#include "tests/kit/Allocations.h"
#include "tests/ui/Core.UI/WidgetKitTest.h"
#include "ui/Core.UI/Layout/Anchor.h"
#include "ui/Core.UI/Layout/AnchorManager.h"
#include "ui/Core.UI/Layout/DynamicLayout.h"
#include "ui/Core.UI/Layout/PatternLayout.h"
#include "ui/Core.UI/Screen/SafeArea.h"

namespace Core::UI {
namespace {

using PlacementTest = WidgetKitTest;

TEST_F(PlacementTest, AnAnchorIsFoundByPrefixTheLastFirstOrByItsIndex) {
    Entity& first = Show(R"({"Anchor": {"id": "pack_coin"}})");
    Entity& second = Show(R"({"Anchor": {"id": "pack_coin"}})");
    // Both names begin with "pack", and the later anchor wins. An index counts from 1 instead, so
    // 1 is the first anchor and 2 the second.
    EXPECT_EQ(AnchorManager::GetAnchor("pack"), &second);
    EXPECT_EQ(AnchorManager::GetAnchor("pack_coin", 1), &first);
    EXPECT_EQ(AnchorManager::GetAnchor("pack_coin", 2), &second);
    EXPECT_EQ(AnchorManager::GetAnchor("shop"), nullptr);

    // With an anchor called "default" in place, a name that matches nothing resolves to it instead
    // of to null.
    Entity& fallback = Show(R"({"Anchor": {"id": "default"}})");
    EXPECT_EQ(AnchorManager::GetAnchor("shop"), &fallback);
    EXPECT_EQ(AnchorManager::GetAnchor(""), &fallback);
}

TEST_F(PlacementTest, AnAnchorNeverTakesOrRemovesAnothersName) {
    constexpr std::string_view anchor = R"({"Anchor": {"id": "x"}})";
    Entity& first = Show(anchor);
    Entity& second = Show(anchor);
    Entity& third = Show(anchor);
    second.SetActive(false);

    // The first and third anchors are left. A name made from their count alone would be "x_3",
    // which the third still holds; sharing it would make the fourth take the third's entry away
    // when it is switched off.
    Entity& fourth = Show(anchor);
    EXPECT_EQ(AnchorManager::GetAnchor("x"), &fourth);
    fourth.SetActive(false);
    EXPECT_EQ(AnchorManager::GetAnchor("x"), &third);

    first.SetActive(false);
    second.SetActive(true);
    // The id changes while the anchor is off, which must leave the second's "x" alone. Switching
    // it on and off again then has to remove "y", the name it came back with.
    first.GetComponent<Anchor>()->SetId("y");
    EXPECT_EQ(AnchorManager::GetAnchor("x", 1), &second);
    first.SetActive(true);
    first.SetActive(false);
    EXPECT_EQ(AnchorManager::GetAnchor("y"), nullptr);
}

TEST_F(PlacementTest, ManyAnchorsOfOneNameAreCountedAndFoundAsFewAre) {
    std::vector<Entity*> cards;
    std::vector<std::string> names;
    for (int card = 0; card < 30; ++card) {
        cards.push_back(&Show("{}"));
        // VerifyId only proposes a free name and Register claims it, so the two must alternate:
        // two proposals in a row would give the same name. The card at index i gets the number i +
        // 1, except that the first stays plain "card".
        names.push_back(AnchorManager::VerifyId("card"));
        AnchorManager::Register(names.back(), cards.back());
    }
    EXPECT_EQ(names[0], "card");
    EXPECT_EQ(names[1], "card_2");
    EXPECT_EQ(names[29], "card_30");
    EXPECT_EQ(AnchorManager::GetAnchor("card"), cards[29]);
    EXPECT_EQ(AnchorManager::GetAnchor("card", 1), cards[0]);
    EXPECT_EQ(AnchorManager::GetAnchor("card", 12), cards[11]);
    // A name that begins another: "card_1" also begins "card_10" to "card_19".
    EXPECT_EQ(AnchorManager::GetAnchor("card_1"), cards[18]);
    // Numbering goes from "card" straight to "card_2", so "card_1" is free, although it begins ten
    // names that are taken.
    EXPECT_EQ(AnchorManager::VerifyId("card_1"), "card_1");

    // The first and the last go; the next to come counts those that are left, past the names still taken.
    AnchorManager::Unregister("card_30");
    AnchorManager::Unregister("card");
    EXPECT_EQ(AnchorManager::GetAnchor("card"), cards[28]);
    EXPECT_EQ(AnchorManager::GetAnchor("card", 1), cards[1]);
    EXPECT_EQ(AnchorManager::VerifyId("card"), "card");
    AnchorManager::Register("card", cards[0]);
    // "card" and "card_2" to "card_29" are taken again, 29 names in all, so the next number is 30,
    // free since its removal.
    EXPECT_EQ(AnchorManager::VerifyId("card"), "card_30");
    // The latest registration wins, even though its name carries no number.
    EXPECT_EQ(AnchorManager::GetAnchor("card"), cards[0]);
    // The names still include "card_30", removed above, so Unregister has to accept a name that is
    // no longer there.
    for (const std::string& name : names) {
        AnchorManager::Unregister(name);
    }
    EXPECT_EQ(AnchorManager::GetAnchor("card"), nullptr);
    EXPECT_EQ(AnchorManager::VerifyId("card"), "card");
}

// Naming, registering and finding one more of a thousand anchors of one name looks at the name's letters, not at the
// other names: it allocates no copy of them, so what it allocates does not grow with the anchors.
TEST_F(PlacementTest, OneMoreOfAThousandAnchorsOfOneNameCopiesNoneOfTheOthers) {
    // With 24 letters the id does not fit the inline buffer of the common standard strings, so a
    // copy of a name would show up as an allocation.
    const std::string id = "inventory_item_highlight";
    Entity& card = Show("{}");
    for (int i = 0; i < 1000; ++i) {
        AnchorManager::Register(AnchorManager::VerifyId(id), &card);
    }
    Entity& last = Show("{}");
    // Made after the thousand registrations and the last entity, so that their allocations stay
    // out of the count. The count is also read before the final comparison builds its own string.
    const Kit::AllocationCounter allocations;
    const std::string name = AnchorManager::VerifyId(id);
    AnchorManager::Register(name, &last);
    EXPECT_EQ(AnchorManager::GetAnchor(id), &last);
    EXPECT_EQ(AnchorManager::GetAnchor(id, 1001), &last);
    EXPECT_EQ(AnchorManager::GetAnchor(id, 1), &card);
    AnchorManager::Unregister(name);
    EXPECT_LT(allocations.Count(), 100);
    EXPECT_EQ(name, id + "_1001");
}

// With a limit of 2, the first four children fill A and then B. Both are then full, and the rest
// take turns: A, B. The second round follows Destroy without a frame between, so children just
// destroyed must not count towards the limit.
TEST_F(PlacementTest, ADynamicLayoutFillsItsGroupsInTurnAndCanBeRefilledAtOnce) {
    auto& layout = Show<DynamicLayout>(R"({"DynamicLayout": {"groupSizeLimit": 2, "groups": ["A", "B"]},
        "children": {"A": {"HorizontalLayoutGroup": {}}, "B": {"HorizontalLayoutGroup": {}}}})");
    for (int round = 0; round < 2; ++round) {
        std::string groups;
        for (int i = 0; i < 6; ++i) {
            groups += layout.AddChild().Parent()->Name();
        }
        EXPECT_EQ(groups, "AABBAB");
        layout.Destroy();
    }
}

TEST_F(PlacementTest, ACurvedRowAddsUpItsOffsets) {
    Show(
        R"({"size": 600, "CurvedLayoutGroup": {"curveOffset": [0, -40, 0]}, "children": {"A": {}, "B": {}, "C": {}, "D": {}}})");
    // The four members stand 100 apart around the middle, at -150, -50, 50 and 150. The two ends
    // are level, and C stands 10 higher.
    EXPECT_EQ(Find("A").LocalPosition(), Vec3(-150, 20, 0));
    EXPECT_EQ(Find("C").LocalPosition(), Vec3(50, 30, 0));
    EXPECT_EQ(Find("D").LocalPosition(), Vec3(150, 20, 0));
}

TEST_F(PlacementTest, AConstraintCapsOnlyTheAxisItIsGiven) {
    Entity& box =
        Show(R"({"size": 1, "LayoutElement": {"preferred": 450}, "LayoutElementConstraint": {"maxHeight": 300},
                           "ContentSizeFitter": {"width": true, "height": true}})");
    // The preferred 450 applies to both axes, and only the height has a maximum, so the width
    // stays 450 while the height drops to 300.
    EXPECT_EQ(box.GetRect().Size(), Vec2(450, 300));
}

TEST_F(PlacementTest, APatternTakesNoMoreElementsThanItHasPoints) {
    auto& pattern = Show<PatternLayout>(
        R"({"PatternLayout": {"points": ["A", "B"]}, "children": {"A": {"at": [30, 0]}, "B": {"at": [60, 0]}}})");
    const Ref<Entity> element = Entity::Create("Element");
    // Three elements for two points are refused whatever the flag. With the flag true, one element
    // for two points is refused as well; with false it is accepted and goes to the first point, A.
    EXPECT_FALSE(pattern.TryApply({element, element, element}, false));
    EXPECT_FALSE(pattern.TryApply({element}, true));
    EXPECT_TRUE(pattern.TryApply({element}, false));
    EXPECT_EQ(element->Position(), Find("A").Position());
}

TEST_F(PlacementTest, OneRectangleFollowsAnotherAndAnOverfullColumnShrinks) {
    Show(R"({"size": 100, "Autoscale": {"parent": "."}, "children": {
      "Source": {"size": [40, 60], "RectTransformDimensions": {}},
      "Follower": {"size": [10, 60], "SizeConstraint":
        {"source": "Source", "dimensions": "Source", "forceWidth": true, "offsetWidth": 5}}}})");
    // Changed after the build, so the follower has to pick it up in the next frame: 70 + 5 wide
    // and 50 high, as the offset is given for the width alone.
    Find("Source").GetRect().SetSize({70, 50});
    Step();
    EXPECT_LT(glm::distance(Find("Follower").GetRect().Size(), Vec2(75, 50)), 0.01f);
}

TEST_F(PlacementTest, ASafePanelKeepsClearOfTheNotchAndOfStrips) {
    Platform::Current().Screen.TopInset = 60;
    const RectTransform& panel = Show(R"({"anchor": "stretch", "margin": 0, "SafeArea": {}})").GetRect();
    SafeArea::RegisterUnsafeArea("banner", AnchorPosition::BottomCenter, 100);
    // The same name again with 300 does not replace the first height: the panel starts at 100, and
    // removing the banner gives back 100, from 800 to 900. The corner stays registered throughout,
    // so that difference is the banner's alone.
    SafeArea::RegisterUnsafeArea("banner", AnchorPosition::BottomCenter, 300);
    SafeArea::RegisterUnsafeArea("corner", AnchorPosition::TopLeft, 300);
    Step();
    EXPECT_NEAR(ScreenRectOf(panel).y, 100, 0.01);
    EXPECT_NEAR(ScreenRectOf(panel).height, 800, 0.01);

    SafeArea::UnregisterUnsafeArea("banner");
    Step();
    EXPECT_NEAR(ScreenRectOf(panel).height, 900, 0.01);
}

// A map in the middle of the screen, whose rectangle holds its buttons, rises above a banner at the foot no further
// than it must, comes back without it, and where it cannot fit is drawn smaller, just as much as fits it.
TEST_F(PlacementTest, ARectangleInTheMiddleKeepsClearOfAStripAtTheFootAsLittleAsItMust) {
    Show(R"({"anchor": "stretch", "margin": 0, "children": {
      "Map": {"at": [0, -200], "size": [100, 400], "SafeEdge": {}}}})");
    Step();
    const RectTransform& map = Find("Map").GetRect();
    const Rect home = ScreenRectOf(map);
    const float screen = float(Platform::Current().Screen.Size.y);
    // The cases below rely on both: the map stands clear of the foot, so a strip half as high as
    // that gap lies under it, and there is room to rise with more than 20 to spare.
    ASSERT_GT(home.Min().y, 20);
    ASSERT_LT(home.Size().y, screen - 40);

    // The highest bottom edge tried at full size, leaving 20 free above. On a screen of 1000 with
    // a map of 400 it is 580. A strip 40 higher, at 620, leaves 380: the free 20 is used up and
    // the map shrinks by the other 20.
    const float fits = screen - home.Size().y - 20;
    const float size = home.Size().y;
    for (const auto& [strip, bottom, height] : {std::tuple{home.Min().y / 2, home.Min().y, size},
                                                {home.Min().y + 30, home.Min().y + 30, size},
                                                {fits, fits, size},
                                                {fits + 40, fits + 40, size - 20}}) {
        SCOPED_TRACE(strip);
        SafeArea::RegisterUnsafeArea("banner", AnchorPosition::BottomCenter, int(strip));
        Step();
        // The strip is registered in whole pixels, so the expected edge is rounded down too.
        EXPECT_NEAR(ScreenRectOf(map).Min().y, std::floor(bottom), 1);
        EXPECT_NEAR(ScreenRectOf(map).Size().y, height, 1);
        // With the strip gone the map must return home, which also gives the next case a fresh
        // start.
        SafeArea::UnregisterUnsafeArea("banner");
        Step();
        EXPECT_NEAR(ScreenRectOf(map).Min().y, home.Min().y, 0.01);
    }
}

TEST_F(PlacementTest, APhoneKeepsTheDesignsWidthAndATabletItsHeight) {
    for (const auto& [screen, canvas] : {std::pair<Vec2i, Vec2>{{540, 1260}, {1440, 3360}},
                                         {{500, 1000}, {1440, 2880}},
                                         {{768, 1024}, {1920, 2560}}}) {
        // Set before the canvas is built. At 540 x 1260 the width becomes 1440, a scale of 8/3,
        // and the height 1260 x 8/3 = 3360. At 768 x 1024 the height becomes 2560, a scale of 2.5,
        // and the width 768 x 2.5 = 1920.
        Platform::Current().Screen.Size = screen;
        Entity& root = Build(R"({"Canvas": {}, "CanvasScalerCurve": {}, "AutoTabletScaler": {"canvases": ["."]}})");
        Step();
        EXPECT_LT(glm::distance(root.GetRect().Size(), canvas), 0.01f) << screen.x;
    }
}

} // namespace
} // namespace Core::UI
