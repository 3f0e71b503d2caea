/*
 * Checks the rectangles that layout groups and size fitters give their children. Each test builds
 * a tree with Show, which already runs a frame, then reads rounded screen rectangles; after a
 * later change, Step must run before they are read again.
 */
#include "engine/canvas/LayoutElement.h"
#include "engine/text/Label.h"
#include "tests/engine/canvas/CanvasTest.h"

namespace Engine {
namespace {

using LayoutTest = CanvasTest;

TEST_F(LayoutTest, ARowGivesMinimumsFirstThenPreferencesThenSharesTheRest) {
    Show(
        R"("Row": {"HorizontalLayoutGroup": {"controlWidth": true, "spacing": 10, "padding": [10, 0, 0, 0]}, "children": {
              "A": {"size": 20, "LayoutElement": {"min": [10, -1], "preferred": [30, -1]}},
              "B": {"size": 20, "LayoutElement": {"preferred": [20, -1], "flexible": [1, -1]}},
              "Free": {"size": 8, "LayoutElement": {"ignore": true}}}})");
    // Padding and spacing leave 80 of 100. The preferences take 30 + 20, and the remaining 30 goes
    // to B, the flexible one, making it 50. "Free" is ignored and stays centred.
    EXPECT_EQ(ScreenRect("A"), (Rect{10, 40, 30, 20}));
    EXPECT_EQ(ScreenRect("B"), (Rect{50, 40, 50, 20}));
    EXPECT_EQ(ScreenRect("Free"), (Rect{46, 46, 8, 8}));

    Find<LayoutElement>("B").SetPreferred({120, -1});
    Step();
    // The preferences no longer fit. After A's minimum of 10, 70 is left for wishes of 20 and 120,
    // so each gets half: 10 + 10 and 60.
    EXPECT_EQ(ScreenRect("A").width, 20);
    EXPECT_EQ(ScreenRect("B").width, 60);
}

TEST_F(LayoutTest, NestedFittersSettleInOneFrameWhenAChildIsSwitchedOrResized) {
    Show(
        R"("Outer": {"size": 1, "HorizontalLayoutGroup": {}, "ContentSizeFitter": {"width": true, "height": true}, "children": {
              "Inner": {"size": 1, "VerticalLayoutGroup": {}, "ContentSizeFitter": {"width": true, "height": true},
                        "children": {"A": {"size": 20}, "B": {"size": [40, 10]}}},
              "C": {"size": 10}}})");
    // Inner is 40 x 30 around A and B, and C adds 10 to the width. The inner size has to be known
    // before the outer one, all within a single Step.
    EXPECT_EQ(ScreenRect("Outer"), (Rect{25, 35, 50, 30}));

    Find("B").SetActive(false);
    Step();
    EXPECT_EQ(ScreenRect("Outer"), (Rect{35, 40, 30, 20}));
    Find("A").GetRect().SetSize({60, 20});
    Step();
    EXPECT_EQ(ScreenRect("C"), (Rect{75, 45, 10, 10}));
}

TEST_F(LayoutTest, NothingIsLaidOutAgainWhileNothingChanges) {
    Show(R"("Row": {"HorizontalLayoutGroup": {}, "children": {"A": {"size": 20}}})");
    // The odd position is a probe: another layout pass would overwrite it.
    Find("A").SetLocalPosition(Vec2(7, 7));
    Step(3);
    EXPECT_EQ(Find("A").LocalPosition().x, 7);
}

TEST_F(LayoutTest, AChildStretchedAcrossAColumnTakesItsWidthThoughItsContentIsWider) {
    Show(
        R"("Column": {"size": 100, "VerticalLayoutGroup": {"controlWidth": true, "expandWidth": true}, "children": {
              "Row": {"size": [10, 20], "HorizontalLayoutGroup": {}, "children": {"A": {"size": 60}, "B": {"size": 60}}}}})");
    // The row's content needs 120, yet the column's 100 wins.
    EXPECT_EQ(ScreenRect("Row").width, 100);
    EXPECT_EQ(ScreenRect("Row").x, 0);
}

TEST_F(LayoutTest, AGridWrapsAndAlignsItsLastRow) {
    Show(
        R"("Grid": {"GridLayoutGroup": {"cell": 40, "spacing": 10, "align": [0.5, 1]}, "children": {"A": {}, "B": {}, "C": {}}})");
    // Two cells and a gap take 90, so a third wraps. The full row starts at 5, while C alone is
    // centred at 30.
    EXPECT_EQ(ScreenRect("B"), (Rect{55, 60, 40, 40}));
    EXPECT_EQ(ScreenRect("C"), (Rect{30, 10, 40, 40}));
}

TEST_F(LayoutTest, ATextThatReachesItsWidestGrowsInHeight) {
    Show(
        R"("Text": {"size": 1, "Label": {"text": "a", "fontSize": 12}, "ContentSizeFitter": {"width": true, "height": true, "max": [60, 99]}})");
    const Rect oneLine = ScreenRect("Text");
    Find<Label>("Text").SetText("several more words");
    Step();

    EXPECT_LT(oneLine.width, 20);
    EXPECT_EQ(ScreenRect("Text").width, 60);
    // At the maximum width of 60 the text has to wrap, so it must be clearly taller than one line.
    EXPECT_GT(ScreenRect("Text").height, oneLine.height * 1.5f);
}

} // namespace
} // namespace Engine
