/*
 * Checks the components that bend, skew, type out or resize a label's text. Show puts a label with
 * one such component on a new canvas and steps a frame. The shape tests then compare its quads
 * with those of a plain label from Straight, or measure captured pixels; the last three follow the
 * text, width or font size over time.
 */
#include "engine/text/Label.h"
#include "tests/kit/EngineTest.h"
#include "ui/Core.UI.Text/TextCircleCurve.h"
#include "ui/Core.UI.Text/TextEffectsInstaller.h"
#include "ui/Core.UI.Text/TextSkew.h"

namespace Core::UI {

namespace {

class TextEffectTest : public Kit::EngineTest {
protected:
    Runtime::Installers Installers() override { return {std::make_shared<TextEffectsInstaller>()}; }

    /// A label with one more component. One canvas unit is one pixel.
    Label& Show(std::string_view text, std::string_view effect) {
        // The effect is spliced in as raw JSON after a comma, so it must hold at least one member;
        // "layer": 0 fills that place for a plain label.
        Entity& entity =
            Build(fmt::format(R"({{"size": [500, 200], "Label": {{"text": "{}", "fontSize": 80}}, {}}})", text, effect),
                  &Build(R"({"Canvas": {}})"));
        Step();
        return *entity.GetComponent<Label>();
    }

    std::vector<TextQuad> Straight(std::string_view text) { return Show(text, R"("layer": 0)").Layout().Quads; }

    static Vec2 Middle(const TextQuad& quad) { return (quad.Corners[0] + quad.Corners[2]) / 2.0f; }
    static float Tilt(const TextQuad& quad) {
        const Vec2 base = quad.Corners[3] - quad.Corners[0];
        return std::atan2(base.y, base.x);
    }
};

TEST_F(TextEffectTest, ACurveRaisesTheMiddleUprightAndTiltsTheSides) {
    const auto straight = Straight("ooooo");
    const auto curved = Show("ooooo", R"("TextCurve": {})").Layout().Quads;
    EXPECT_NEAR(Middle(curved[2]).y - Middle(straight[2]).y, 5, 0.01);
    EXPECT_NEAR(Tilt(curved[2]), 0, 0.002);
    EXPECT_GT(Tilt(curved[0]), 0.02);
    EXPECT_LT(Tilt(curved[4]), -0.02);
}

TEST_F(TextEffectTest, ACircleKeepsTheLetterAtItsPivotAndTurnsTheOthers) {
    const auto straight = Straight("ooooo");
    for (const char* deform : {"false", "true"}) {
        const auto bent =
            Show("ooooo", fmt::format(R"("TextCircleCurve": {{"Radius": 200, "Deform": {}}})", deform)).Layout().Quads;
        EXPECT_LT(glm::distance(Middle(bent[2]), Middle(straight[2])), 4);
        // With a positive radius the centre lies above the text, so the outer letters climb. A
        // letter turns by its distance from the pivot over the radius: at x = 100 that is 100 /
        // 200 = 0.5 radians.
        EXPECT_GT(Middle(bent[4]).y, Middle(straight[4]).y + 15);
        EXPECT_NEAR(Tilt(bent[4]), Middle(straight[4]).x / 200, 0.001);
        // Base width less top width: a deformed letter narrows towards the centre above it, an
        // undeformed one keeps its shape.
        const float taper = glm::distance(bent[4].Corners[0], bent[4].Corners[3]) -
                            glm::distance(bent[4].Corners[1], bent[4].Corners[2]);
        EXPECT_EQ(taper > 1, deform == std::string("true"));
    }
}

TEST_F(TextEffectTest, ACircleWithoutARadiusArchesOverAQuarterAndItsCentreCanBeMoved) {
    const auto straight = Straight("ooooo");
    auto& circle = *Show("ooooo", R"("TextCircleCurve": {})").Owner().GetComponent<TextCircleCurve>();
    // Left edge less right edge is negative, and so is the radius: a text 314 units wide gives
    // about -200, as 200 * pi / 2 = 314.
    EXPECT_NEAR(circle.Radius() * std::numbers::pi / 2, straight[0].Corners[0].x - straight[4].Corners[2].x, 0.01);

    // Moving the centre keeps the radius's sign but replaces its length with the distance from the
    // pivot. All three centres lie 100 away: (-60, 80) gives sqrt(3600 + 6400) = 100.
    for (const float radius : {-1.0f, 1.0f}) {
        for (const Vec2& center : {Vec2(0, 100), Vec2(-60, 80), Vec2(60, -80)}) {
            circle.SetRadius(radius);
            circle.SetCenter(center);
            EXPECT_NEAR(circle.Radius(), radius * 100, 0.01);
            EXPECT_LT(glm::distance(circle.Center(), center), 0.01);
        }
    }
}

TEST_F(TextEffectTest, AnArchShowsInThePixels) {
    Build(R"({"Camera": {"background": "#000000"}})");
    // In the second case the letter stands 90 units from the pivot, turns by 90 / 200 = 0.45
    // radians and sinks by 200 * (1 - cos 0.45), about 20.
    const std::pair<const char*, int> cases[] = {{R"("TextCurve": {"Scale": 100})", 50},
                                                 {R"("TextCircleCurve": {"Radius": -200, "Pivot": [-90, 0]})", -20}};
    const auto inkHeight = [&](std::string_view effect) {
        Label& label = Show("o", effect);
        const Bitmap picture = Capture();
        label.Owner().DestroyImmediately();
        float sum = 0, ink = 0;
        for (int i = 0; i < picture.Width * picture.Height; ++i) {
            const int y = i / picture.Width;
            sum += picture.At(i % picture.Width, y).r * float(y);
            ink += picture.At(i % picture.Width, y).r;
        }
        return sum / ink;
    };
    const float straight = inkHeight(R"("layer": 0)");
    for (const auto& [effect, rise] : cases) {
        EXPECT_NEAR(inkHeight(effect) - straight, rise, 2) << effect;
    }
}

TEST_F(TextEffectTest, ASkewShowsInThePixelsOfEveryFrameAndNeverAddsUp) {
    Build(R"({"Camera": {"background": "#000000"}})");
    Label& label = Show("I", R"("TextSkew": {"Angle": 45})");
    const auto lean = [&] {
        const Bitmap picture = Capture();
        const auto firstInk = [&](int y) {
            int x = 0;
            while (x < picture.Width && picture.At(x, y).r < 0.5f) {
                ++x;
            }
            return x;
        };
        // At 45 degrees the edge shifts one pixel per row, so rows 30 apart differ by 30; a skew
        // applied twice would give 60.
        return firstInk(495) - firstInk(465);
    };
    EXPECT_NEAR(lean(), 30, 1);
    label.SetText("H");
    label.GetRect().SetSize({400, 200});
    EXPECT_NEAR(lean(), 30, 1);
    label.Owner().GetComponent<TextSkew>()->SetAngle(0);
    Step();
    EXPECT_NEAR(lean(), 0, 1);
}

TEST_F(TextEffectTest, TheAnimatorTypesInALoopAndPutsTheTextBackWhenDisabled) {
    Label& label = Show("я.!", R"("TextAnimator": {})");
    RunFor(0.1);
    // Read at 0.1, 0.41, 0.72, 1.03 and 1.34 seconds. The first letter takes two bytes in UTF-8,
    // so typing has to go by characters.
    for (const char* shown : {"", "я", "я.", "я.!", ""}) {
        EXPECT_EQ(label.Text(), shown);
        RunFor(0.31);
    }
    label.Owner().SetActive(false);
    EXPECT_EQ(label.Text(), "я.!");
}

TEST_F(TextEffectTest, AutoResizeFollowsTheText) {
    Label& label = Show("a", R"("AutoResizeTextWidth": {"Text": "."})");
    label.SetText("A longer text");
    Step();
    EXPECT_EQ(label.GetRect().Size(), Vec2(label.PreferredSize().x + 10, 200));
}

TEST_F(TextEffectTest, ASizeGroupFollowsItsLongestLabel) {
    // The tags make A the longest string though it shows one letter, and B and C have eight
    // letters each but differ in width, so the drawn width has to decide.
    Build(R"({"TextSizeGroup": {"Labels": ["A", "B", "C"]}, "children": {
        "A": {"size": [150, 70], "Label": {"text": "<b><b><b>i</b></b></b>"}},
        "B": {"size": [150, 70], "Label": {"text": "Pawnshop"}},
        "C": {"size": [150, 70], "Label": {"text": "iiiiiiii"}}}})");
    const auto sizes = [] {
        return std::set{Find<Label>("A").FontSize(), Find<Label>("B").FontSize(), Find<Label>("C").FontSize()};
    };
    Step();
    EXPECT_THAT(sizes(), testing::ElementsAre(testing::Lt(40)));

    Find<Label>("B").SetText("Go");
    Step();
    EXPECT_THAT(sizes(), testing::ElementsAre(56));
}

} // namespace

} // namespace Core::UI
