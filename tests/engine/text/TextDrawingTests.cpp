/*
 * Draws labels on a small black screen, captures the picture and measures the area covered by a
 * colour. The measurements are compared with the quads of the layout, with an earlier capture of
 * the same label or with sizes worked out from the font size. Each test uses colours far enough
 * apart for letters, outline, shadow and background to be told from one another.
 */
#include "engine/text/WorldLabel.h"
#include "tests/kit/EngineTest.h"

namespace Engine {

namespace {

constexpr Color Red = Color::Hex(0xFF0000);
constexpr Color Green = Color::Hex(0x00FF00);
constexpr Color Blue = Color::Hex(0x0000FF);

/// The pixels of one colour.
struct Patch {
    int Count = 0;
    Rect Bounds;
};

// Scans the whole picture and grows the bounds by one-pixel squares, so a single match has a width
// and height of 1. The first match replaces the default bounds, which are no matching pixel and
// must not be joined in.
Patch PatchOf(const Bitmap& picture, Color color) {
    Patch patch;
    for (int y = 0; y < picture.Height; ++y) {
        for (int x = 0; x < picture.Width; ++x) {
            const Color difference = picture.At(x, y) - color;
            // The differences of the three channels are added up and alpha is ignored. Blended
            // pixels on a soft edge mostly miss the limit and are not counted.
            if (std::abs(difference.r) + std::abs(difference.g) + std::abs(difference.b) < 0.1f) {
                const Rect pixel{float(x), float(y), 1, 1};
                patch.Bounds = patch.Count++ == 0 ? pixel : patch.Bounds.Union(pixel);
            }
        }
    }
    return patch;
}

/// One design pixel is one pixel of a 300 x 200 screen.
class TextDrawingTest : public Kit::EngineTest {
protected:
    void Configure(Platform& platform) override { platform.Screen.Size = {300, 200}; }

    // The fields are pasted into the label's JSON object, so they are members without braces
    // around them. The doubled braces come out of the formatting as single ones.
    WorldLabel& Show(std::string_view fields) {
        Build(R"({"Camera": {"orthographicSize": 1, "background": "#000000"}})");
        return *Build(fmt::format(R"({{"WorldLabel": {{"size": [300, 200], {}}}}})", fields))
                    .GetComponent<WorldLabel>();
    }
};

TEST_F(TextDrawingTest, EveryScriptIsDrawnWhereItsQuadsAre) {
    WorldLabel& label = Show(R"("fontSize": 70)");
    for (const char* text : {"Gold", "Клад", "كنز ثمين", "ख़ज़ाना", "宝物だ", "보물"}) {
        label.SetText(text);
        EXPECT_EQ(label.MissingCharacters(), "");
        std::optional<Rect> ink;
        for (const TextQuad& quad : label.Layout().Quads) {
            const Rect box = Rect::FromCorners(quad.Corners[0], quad.Corners[2]);
            ink = ink.value_or(box).Union(box);
        }
        const Patch patch = PatchOf(Capture(), Color::White());
        // Quads are measured from the middle of the label, pixels from the corner of the screen,
        // hence the shift by half of 300 x 200.
        EXPECT_LT(glm::distance(patch.Bounds.Min(), ink->Min() + Vec2(150, 100)), 4) << text;
        EXPECT_LT(glm::distance(patch.Bounds.Max(), ink->Max() + Vec2(150, 100)), 4) << text;
        // Solid boxes in place of glyphs would fill too much of the area, and stray specks too
        // little.
        EXPECT_THAT(patch.Count / (ink->width * ink->height), testing::AllOf(testing::Gt(0.1), testing::Lt(0.6)))
            << text;
    }
}

TEST_F(TextDrawingTest, OutlineAndShadowLieBehindAllTheLetters) {
    WorldLabel& label = Show(R"("text": "HHH", "fontSize": 100, "color": "#FF0000")");
    const Patch bare = PatchOf(Capture(), Red);
    label.SetTextMaterial(
        {.OutlineWidth = 0.16f, .OutlineColor = Green, .ShadowOffset = {0, -0.1f}, .ShadowColor = Blue});

    const Bitmap picture = Capture();
    // The red count would drop if the outline of one letter covered its neighbour.
    EXPECT_NEAR(PatchOf(picture, Red).Count, bare.Count, bare.Count / 20);
    // At font size 100 an outline of 0.16 is 16 pixels on each side, which adds 32 to the height.
    // The shadow reaches 10 pixels down and has the outline's 16 as well, 26 in all.
    EXPECT_NEAR(PatchOf(picture, Green).Bounds.height, bare.Bounds.height + 32, 2);
    EXPECT_NEAR(PatchOf(picture, Blue).Bounds.y, bare.Bounds.y - 26, 2);
}

TEST_F(TextDrawingTest, HiddenLettersKeepTheirPlaceAndLoseTheirOutline) {
    WorldLabel& label = Show(R"("text": "HHH", "fontSize": 100, "outlineWidth": 0.1, "outlineColor": "#00FF00")");
    const Rect whole = PatchOf(Capture(), Green).Bounds;

    label.SetVisibleCharacters(1);
    const Rect first = PatchOf(Capture(), Green).Bounds;
    EXPECT_EQ(first.x, whole.x);
    EXPECT_LT(first.width, whole.width / 2);

    // The limit is lifted first, so that only the transparent colour hides the last two letters.
    label.SetVisibleCharacters(TextBlock::AllCharacters);
    label.SetText("H<color=#00000000>HH</color>");
    EXPECT_EQ(PatchOf(Capture(), Green).Bounds, first);
}

TEST_F(TextDrawingTest, EdgesStaySharpWhenMagnified) {
    Show(R"("text": "l", "fontSize": 20)").Owner().SetLocalScale(40);
    const Bitmap picture = Capture();
    const Patch stem = PatchOf(picture, Color::White());
    EXPECT_GT(stem.Count, 5000);
    // Of 60000 pixels 59400 must be pure white or black, which leaves about three blended pixels
    // for each of the 200 rows.
    EXPECT_GE(stem.Count + PatchOf(picture, Color::Black()).Count, 298 * 200 - 200);
}

TEST_F(TextDrawingTest, InlineSpritesAreDrawnAndAWrongAddressLeavesAGap) {
    WorldLabel& label = Show(R"("text": "<sprite=art/icons/coin>", "fontSize": 100)");
    EXPECT_GT(Capture().At(150, 100).r, 0.5f);

    ExpectError("art/icons/nothing");
    label.SetText("<sprite=art/icons/nothing>");
    EXPECT_EQ(Capture().At(150, 100), Color::Black());
}

TEST_F(TextDrawingTest, ALabelFollowsAChangeOfItsFontsFallbacks) {
    WorldLabel& label = Show(R"("text": "宝")");
    EXPECT_EQ(label.MissingCharacters(), "");
    // The text was already laid out with the old fallbacks, and that result must not be used
    // again.
    label.GetFont()->SetFallbacks({});
    EXPECT_EQ(label.MissingCharacters(), "宝");
}

} // namespace

} // namespace Engine
