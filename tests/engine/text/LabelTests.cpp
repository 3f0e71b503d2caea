/*
 * Builds labels and a text input on a canvas and checks their layout, the pixels they draw and how
 * they take the keyboard. Show sets up a camera with a black background and a canvas where one
 * unit is one pixel, then steps a frame so that layout is ready. Tests can therefore add layout
 * coordinates to a label's screen point and look them up in a captured picture, where anything not
 * black was drawn by the label.
 */
#include "engine/text/TextInput.h"
#include "tests/kit/EngineTest.h"

namespace Engine {

namespace {

class LabelTest : public Kit::EngineTest {
protected:
    /// One canvas unit is one pixel.
    void Show(std::string_view children) {
        Build(R"({"Camera": {"background": "#000000"}, "EventSystem": {}})");
        // Doubled braces stand for single ones in a format string. The children's JSON comes in as
        // an argument, so its own braces need no doubling.
        Build(fmt::format(R"({{"Canvas": {{}}, "GraphicRaycaster": {{}}, "children": {{ {} }} }})", children));
        Step();
    }
};

TEST_F(LabelTest, AFittedLabelGrowsWithItsTextWithinTheFrame) {
    Show(R"("Text": {"size": [300, 10], "Label": {"text": "One", "fontSize": 50},
                     "ContentSizeFitter": {"height": true}})");
    Label& label = Find<Label>("Text");
    // One line at font size 50 is 60 high, and this replaces the 10 asked for in the template.
    EXPECT_NEAR(label.GetRect().Size().y, 60, 0.1);

    label.SetText("One two three four");
    // The fitter acts during the frame. The longer text does not fit in a width of 300 and wraps
    // to two lines, 2 * 60 = 120.
    Step();
    EXPECT_NEAR(label.GetRect().Size().y, 120, 0.1);
    EXPECT_EQ(label.FontSize(), 50);
    EXPECT_FALSE(label.Overflows());
}

TEST_F(LabelTest, ItsColourLeavesTheOutlineAloneAndItsAlphaDoesNot) {
    Show(R"("Text": {"size": [400, 400],
                     "Label": {"text": "l", "fontSize": 200, "color": "#FF0000", "outlineWidth": 0.1, "outlineColor": "#00FF00"}})");
    Label& label = Find<Label>("Text");
    // The left edge of the letter's stem on the screen: 12 pixels to its right lies the fill, 12
    // to its left the outline.
    const Vec2i stem = ScreenPointOf(label.Owner()) + Vec2(label.Layout().Quads[0].Corners[0].x, 0);
    EXPECT_EQ(Capture().At(stem.x + 12, stem.y), Color::Hex(0xFF0000));
    EXPECT_EQ(Capture().At(stem.x - 12, stem.y), Color::Hex(0x00FF00));

    label.SetAlpha(0.5f);
    // Half of the outline's full green over black. The outline thus fades with the label's alpha,
    // though the label's colour left it alone.
    EXPECT_NEAR(Capture().At(stem.x - 12, stem.y).g, 0.5f, 0.02f);
}

// The groups of a number read apart by the background that shows between them, the outline drawn, whether the outline
// came with the label or was given it after its text was laid out.
TEST_F(LabelTest, TheBackgroundShowsBetweenANumbersGroupsAroundItsOutline) {
    Show(R"("Text": {"size": [600, 300], "Label": {"text": "1 500", "fontSize": 100, "color": "#FF0000"}})");
    Label& label = Find<Label>("Text");
    // The columns between the "1" and the "5" in which nothing but the background shows.
    const auto emptyColumns = [&] {
        const Engine::Bitmap picture = Capture();
        const auto& quads = label.Layout().Quads;
        const float origin = ScreenPointOf(label.Owner()).x;
        int empty = 0;
        // Runs from the right side of the first quad to the left side of the second. The space has
        // no quad, so the second belongs to the "5".
        for (int x = int(origin + quads[0].Corners[2].x); x < int(origin + quads[1].Corners[0].x); ++x) {
            bool clear = true;
            for (int y = 0; y < picture.Height && clear; ++y) {
                // One pixel that is not black rules the column out, and the loop over its height
                // ends there.
                clear = picture.At(x, y) == Color::Black();
            }
            empty += clear;
        }
        return empty;
    };
    EXPECT_GE(emptyColumns(), 25);

    // Set after the first layout, so the gap must make room for the outline without the text being
    // given again.
    label.SetTextMaterial({.OutlineWidth = 0.12f, .OutlineColor = Color::Hex(0x00FF00)});
    EXPECT_GE(emptyColumns(), 25);
}

// All that a label draws, its letters' outline and shadow too, lies inside its drawn bounds, which reach no more than a
// few pixels past it on any side.
TEST_F(LabelTest, ItsDrawnBoundsHoldAllThatItDrawsAndLittleMore) {
    // Accented capitals and descending letters reach further up and down than plain ones, which
    // puts the bounds to the test.
    Show(R"("Text": {"size": [700, 300], "Label": {"text": "Été ÿq", "fontSize": 120, "color": "#FF0000"}})");
    Label& label = Find<Label>("Text");
    const Vec2 origin = ScreenPointOf(label.Owner());
    // Plain, outlined, with a shadow to one side, and with a blurred shadow to the opposite side,
    // so that each edge is pushed outwards at some point.
    const TextMaterial materials[] = {
        {},
        {.OutlineWidth = 0.12f, .OutlineColor = Color::Hex(0x00FF00)},
        {.OutlineWidth = 0.1f, .OutlineColor = Color::Hex(0x00FF00), .ShadowOffset = Vec2(0.06f, -0.08f)},
        {.OutlineWidth = 0.05f,
         .OutlineColor = Color::Hex(0x00FF00),
         .ShadowOffset = Vec2(-0.1f, 0.1f),
         .ShadowBlur = 0.1f},
    };
    for (const TextMaterial& material : materials) {
        SCOPED_TRACE(material.OutlineWidth);
        label.SetTextMaterial(material);
        const std::optional<Rect> bounds = label.DrawnBounds();
        ASSERT_TRUE(bounds);
        // The bounds are relative to the label, so its screen point is added to compare them with
        // pixels.
        const Rect expected = Rect::FromCorners(origin + bounds->Min(), origin + bounds->Max());
        const Bitmap picture = Capture();
        std::optional<Rect> drawn;
        for (int y = 0; y < picture.Height; ++y) {
            for (int x = 0; x < picture.Width; ++x) {
                if (!(picture.At(x, y) == Color::Black())) {
                    const Rect pixel{float(x), float(y), 1, 1};
                    // Starts from the first drawn pixel; a union begun with an empty rectangle at
                    // the origin would stretch to the picture's corner. Each pixel counts as a
                    // full square, so the far edges include its width.
                    drawn = drawn ? drawn->Union(pixel) : pixel;
                }
            }
        }
        ASSERT_TRUE(drawn);
        for (int axis = 0; axis < 2; ++axis) {
            // One pixel outside the bounds is allowed for rounding, and up to four may be left
            // unused inside. With a lower bound at 100, the drawing must begin between 99 and 104.
            EXPECT_GE(drawn->Min()[axis], expected.Min()[axis] - 1) << axis;
            EXPECT_LE(drawn->Max()[axis], expected.Max()[axis] + 1) << axis;
            EXPECT_LE(drawn->Min()[axis], expected.Min()[axis] + 4) << axis;
            EXPECT_GE(drawn->Max()[axis], expected.Max()[axis] - 4) << axis;
        }
    }
}

TEST_F(LabelTest, AnInputTakesTheKeyboardOnlyWhileItIsSelected) {
    Show(
        R"("Field": {"size": [400, 100], "Image": {}, "TextInput": {"label": "Text", "placeholder": "Hint", "caret": "Caret"},
                      "children": {"Hint": {}, "Text": {"Label": {}, "children": {"Caret": {"size": [4, 60]}}}}})");
    TextInput& input = Find<TextInput>("Field");
    std::vector<std::string> changes;
    input.ValueChanged.Connect([&](const std::string& text) { changes.push_back(text); });

    // Typed before the field is selected, so it must go nowhere and leave the hint showing.
    Type("lost");
    EXPECT_TRUE(TryFind("Hint"));
    Tap("Field");
    // Looks like markup and ends in a letter of two bytes in UTF-8: the tag must be kept as plain
    // characters, and Backspace must take the whole letter.
    Type("<b>я");
    PressKey(Key::Backspace);
    // The three characters of "<b>" are counted, so the label shows them and does not read them as
    // a tag.
    EXPECT_EQ(Find<Label>("Text").CharacterCount(), 3);
    EXPECT_FALSE(TryFind("Hint"));

    // Near the left end of a field 400 wide, which moves the caret in front of the text. The next
    // letter then goes first, giving "a<b>".
    Tap(ScreenPointOf(input.Owner()) - Vec2(180, 0));
    EXPECT_LT(Find("Caret").LocalPosition().x, 0);
    Type("a");
    // Outside the field, so the input loses its selection and the last text is ignored.
    Tap(Vec2(5, 5));
    Type("lost");
    // Text typed in one go is reported as one change, and neither "lost" is reported at all.
    EXPECT_THAT(changes, testing::ElementsAre("<b>я", "<b>", "a<b>"));
}

} // namespace

} // namespace Engine
