/*
 * Draws small canvases and compares single pixels with expected colours. Each test builds its tree
 * from JSON, changes components through Find, and lets Shows look at the picture. Points count
 * from the bottom left with y upwards, so on the 100-unit canvas (75, 75) lies in the top right
 * quarter.
 */
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "tests/engine/canvas/CanvasTest.h"

namespace Engine {
namespace {

using CanvasDrawingTest = CanvasTest;

// Both images cover the middle, so the colour at (50, 50) names the one drawn last. A nested
// canvas alone changes nothing; its override lifts "Under" until the canvas is destroyed. Moving
// "Over" to index 0 then gives the same red by tree order.
TEST_F(CanvasDrawingTest, DrawsInTreeOrderUnlessANestedCanvasIsLifted) {
    Show(R"("Under": {"Image": {"color": "#FF0000"}}, "Over": {"Image": {"color": "#00FF00"}})");
    EXPECT_TRUE(Shows({{50, 50, Green}}));

    Canvas& lifted = Find("Under").AddComponent<Canvas>();
    EXPECT_TRUE(Shows({{50, 50, Green}}));
    lifted.SetOverrideSorting(true);
    EXPECT_TRUE(Shows({{50, 50, Red}}));
    lifted.DestroyImmediately();
    EXPECT_TRUE(Shows({{50, 50, Green}}));
    Find("Over").SetSiblingIndex(0);
    EXPECT_TRUE(Shows({{50, 50, Red}}));
}

TEST_F(CanvasDrawingTest, GroupsMultiplyEvenAcrossALiftedCanvas) {
    Show(R"("Outer": {"CanvasGroup": {"alpha": 0.5}, "children": {
              "Inner": {"Canvas": {"overrideSorting": true}, "CanvasGroup": {"alpha": 0.5}, "Image": {}}}})");
    // White over black at 0.5 * 0.5 = 0.25; once the inner group ignores its parents, its own 0.5
    // is left.
    EXPECT_TRUE(Shows({{50, 50, {0.25f, 0.25f, 0.25f}}}));

    Find<CanvasGroup>("Inner").SetIgnoreParents(true);
    EXPECT_TRUE(Shows({{50, 50, {0.5f, 0.5f, 0.5f}}}));
}

TEST_F(CanvasDrawingTest, AStillImageFollowsWhateverChangesNext) {
    Show(R"("Group": {"CanvasGroup": {}, "children": {
              "Image": {"anchor": [0.5, 0.5, 0.5, 0.5], "size": 40, "Image": {"color": "#FF0000"}}}})");
    auto& image = Find<Image>("Image");
    RectTransform& rect = image.GetRect();
    struct Step {
        std::string_view change;
        std::function<void()> make;
        std::vector<Pixel> seen;
    };
    // The steps build on one another, so their order matters. The image first spans 30 to 70 in x;
    // moved by -20 it spans 10 to 50, and at width 20 around the same centre, 20 to 40. The two
    // steps that change nothing come first, so that the colour change meets an image that has
    // already stood still.
    const std::vector<Step> steps{
        {"nothing", [] {}, {{50, 50, Red}, {25, 50, Black}}},
        {"nothing again", [] {}, {{50, 50, Red}, {25, 50, Black}}},
        {"its colour", [&] { image.SetColor(Green); }, {{50, 50, Green}}},
        {"the group's alpha", [&] { Find<CanvasGroup>("Group").SetAlpha(0.5f); }, {{50, 50, {0, 0.5f, 0}}}},
        {"and back", [&] { Find<CanvasGroup>("Group").SetAlpha(1); }, {{50, 50, Green}}},
        {"a move", [&] { rect.SetAnchoredPosition({-20, 0}); }, {{15, 50, Green}, {45, 50, Green}, {55, 50, Black}}},
        {"a new size in the same place",
         [&] { rect.SetSizeDelta({20, 40}); },
         {{25, 50, Green}, {15, 50, Black}, {45, 50, Black}}},
        {"switched off", [&] { image.Owner().SetActive(false); }, {{25, 50, Black}}},
        {"and on", [&] { image.Owner().SetActive(true); }, {{25, 50, Green}}},
        {"a picture",
         [&] { image.SetSprite(Chequer(2, {Green, Black, Green, Black})); },
         {{22, 50, Green}, {37, 50, Black}}},
    };
    for (const auto& [change, make, seen] : steps) {
        make();
        EXPECT_TRUE(Shows(seen)) << "after " << change;
    }
}

TEST_F(CanvasDrawingTest, MasksConfineWhatIsBelowThem) {
    Show(
        R"("Clip": {"anchor": [0, 0, 0.5, 0.5], "size": 0, "RectMask": {}, "children": {"Big": {"size": 400, "Image": {"color": "#FF0000"}}}},
            "Stencil": {"anchor": [0.5, 0.5, 1, 1], "size": 0, "Image": {"sprite": "art/ui/circle"}, "Mask": {"showGraphic": false},
                        "children": {"Big": {"size": 400, "Image": {"color": "#00FF00"}}}})");
    // The children are 400 wide and would flood the canvas unmasked. The rectangle ends at 50,
    // between the first two points. The circle has its centre at (75, 75) and a radius of about
    // 25, so (97, 97), some 31 away, is inside its square but outside its shape.
    EXPECT_TRUE(Shows({{45, 45, Red}, {55, 45, Black}, {75, 75, Green}, {97, 97, Black}, {25, 75, Black}}));
}

TEST_F(CanvasDrawingTest, APartlyFilledImageShowsItsShare) {
    Show(R"("Image": {"Image": {}})");
    struct Case {
        FillOrigin origin;
        float amount;
        /// Top right, bottom right, bottom left, top left.
        std::array<bool, 4> lit;
    };
    // Radial fills run clockwise from the top: 0.25 lights the top right quarter and 0.75 leaves
    // out the top left. RadialBack runs the other way, so its half is the left one.
    for (const Case& test : std::initializer_list<Case>{{FillOrigin::Left, 0.5f, {false, false, true, true}},
                                                        {FillOrigin::Top, 0.5f, {true, false, false, true}},
                                                        {FillOrigin::Radial, 0.25f, {true, false, false, false}},
                                                        {FillOrigin::Radial, 0.75f, {true, true, true, false}},
                                                        {FillOrigin::RadialBack, 0.5f, {false, false, true, true}},
                                                        {FillOrigin::Radial, 0, {}}}) {
        Find<Image>("Image").SetFillOrigin(test.origin);
        Find<Image>("Image").SetFillAmount(test.amount);
        const auto color = [&](int quarter) { return test.lit[quarter] ? White : Black; };
        EXPECT_TRUE(Shows({{75, 75, color(0)}, {75, 25, color(1)}, {25, 25, color(2)}, {25, 75, color(3)}}))
            << EnumName(test.origin) << ' ' << test.amount;
    }
}

TEST_F(CanvasDrawingTest, ARootFollowsItsCameraAndScalesToTheScreen) {
    Build(R"({"Canvas": {}, "CanvasScaler": {"reference": [1000, 2000]},
              "children": {"Corner": {"anchor": "bottom-left", "pivot": 0, "size": 400}}})");
    MainCamera().SetOrthographicSize(3);
    MainCamera().Owner().SetPosition(Vec2(-7, 11));
    Step();

    // 400 units become 20 pixels, a scale of 0.05, which is 100 / 2000: the height decides, as the
    // width would give 0.1. The camera's size and position leave the corner at the origin.
    EXPECT_EQ(ScreenRect("Corner"), (Rect{0, 0, 20, 20}));
}

} // namespace
} // namespace Engine
