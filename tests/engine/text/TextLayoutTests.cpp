#include "engine/text/TextLayout.h"

#include "engine/core/Text.h"
#include "engine/text/Font.h"
#include "engine/text/FontFace.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

using testing::ElementsAre;

class TextLayoutTest : public testing::Test {
protected:
    TextLayoutTest() {
        font.SetFallbacks({std::make_shared<Font>("Noto Sans Arabic", "Bold"),
                           std::make_shared<Font>("Noto Sans Devanagari", "Bold"),
                           std::make_shared<Font>("Noto Sans CJK JP", "Bold")});
    }

    ShapedText Shaped(std::string_view markup) const { return Shape(RichText::Parse(markup), font); }
    float WidthOf(std::string_view markup) const { return MeasureText(Shaped(markup), format, 1e6f).x; }
    TextLayout LayOut(std::string_view markup, float width = 1000, float height = 1000) const {
        return LayOutText(Shaped(markup), format, {0, 0, width, height});
    }

    /// The lowest character index on each line.
    static std::vector<int> LineStarts(const TextLayout& layout) {
        std::map<float, int, std::greater<>> starts;
        for (const TextQuad& quad : layout.Quads) {
            int& start = starts.try_emplace(quad.Baseline, quad.Character).first->second;
            start = std::min(start, quad.Character);
        }
        std::vector<int> result;
        for (const auto& [baseline, start] : starts) {
            result.push_back(start);
        }
        return result;
    }

    Font font{"Comfortaa", "Bold"};
    TextFormat format{.FontSize = 50, .AutoSize = false};
};

TEST_F(TextLayoutTest, LinesBreakWhereTheScriptAllows) {
    struct Case {
        const char* text;
        const char* asWideAs;
        std::vector<int> lineStarts;
    };
    const Case cases[] = {
        {"one two three", "one two", {0, 8}},
        {"one\n\ntwo", "one two", {0, 5}},
        {"one\u00A0two x", "one two", {0, 8}},
        {"aaa\u200Bbbb", "aaabb", {0, 4}},
        {"あいうえお", "あいう", {0, 3}},
        {"あいう。え", "あいう", {0, 2}},
        {"あいう\u2060えお", "あいう", {0, 2}},
        {"واحد اثنان ثلاثة", "واحد اثنان", {0, 11}},
        // Japanese may break between any two characters, but a number keeps its unit, and a line rather ends where a
        // run of hiragana (the particles and endings) gives way to another script than in the middle of a word; with
        // no such place, or only one that would leave the line short, any place will do.
        {"2日 23時間", "2日 23時", {0, 3}},
        {"あと12個", "あと12", {0, 2}},
        {"時計とすべての爆弾を10秒間止めます。", "時計とすべての爆弾を10秒間止めま", {0, 10}},
        {"お宝を見つけました", "お宝を見つけま", {0, 3}},
        {"ゲームをプレイ", "ゲームをプ", {0, 4}},
        {"あいうえおかき", "あいうえお", {0, 5}},
        {"本を読みましたかきくけこ", "本を読みましたかき", {0, 9}},
        // A number is one word, however many groups its digits are spaced in.
        {"win 1 234 567 now", "win 1 234", {0, 4, 14}},
        // Korean breaks between words only, even where a syllable ends a word's stem.
        {"선반이 가득하고 열쇠부터", "선반이 가", {0, 4, 9}},
        {"블록을 탭하세요!", "블록을 탭하", {0, 4}},
        {"게임을 종료할까요?", "게임을 종료할", {0, 4}},
        {"가 OK를", "가 OK", {0, 2}},
    };
    for (const Case& c : cases) {
        const TextLayout layout = LayOut(c.text, WidthOf(c.asWideAs));
        EXPECT_EQ(LineStarts(layout), c.lineStarts) << c.text;
        EXPECT_FALSE(layout.Overflows) << c.text;
    }
}

// The groups of a number stand closer than words do, and the number stays in one piece in a paragraph that runs from
// right to left: the text keeps its plain spaces.
TEST_F(TextLayoutTest, ANumbersGroupsStandCloseAndInOrder) {
    EXPECT_LT(WidthOf("1 000"), WidthOf("1x000"));
    const float groupSpace = WidthOf("1 000") - WidthOf("1000");
    EXPECT_LT(groupSpace, WidthOf("a a") - WidthOf("aa"));
    EXPECT_GE(WidthOf("1 000"), WidthOf("1\u202F000") - 0.01f);
    const TextLayout layout = LayOut("لديك 1 500");
    std::vector<int> fromTheLeft;
    for (const TextQuad& quad : layout.Quads) {
        fromTheLeft.push_back(quad.Character);
    }
    EXPECT_THAT(std::vector(fromTheLeft.begin(), fromTheLeft.begin() + 4), ElementsAre(5, 7, 8, 9));
}

TEST_F(TextLayoutTest, AWordLongerThanTheLineIsSplitAndReported) {
    const TextLayout layout = LayOut("mmmmmm", WidthOf("mmmm"));
    EXPECT_THAT(LineStarts(layout), ElementsAre(0, 4));
    EXPECT_TRUE(layout.Overflows);
    EXPECT_EQ(LayOut("ab", 0).LineCount, 2);
}

TEST_F(TextLayoutTest, ArabicIsJoinedAndRunsLeftwardsAroundItsNumbers) {
    std::vector<int> leftToRight;
    for (const TextQuad& quad : LayOut("دار 12").Quads) {
        leftToRight.push_back(quad.Character);
    }
    EXPECT_THAT(leftToRight, ElementsAre(4, 5, 2, 1, 0));

    const auto forms = LayOut("ععع").Quads;
    EXPECT_EQ((std::set{forms[0].Glyph, forms[1].Glyph, forms[2].Glyph}).size(), 3u);
}

TEST_F(TextLayoutTest, ADevanagariVowelSignMovesBeforeItsConsonant) {
    const auto syllable = LayOut("कि").Quads;
    ASSERT_EQ(syllable.size(), 2u);
    EXPECT_EQ(syllable[1].Glyph, LayOut("क").Quads[0].Glyph);
}

TEST_F(TextLayoutTest, AlignmentFollowsTheReadingDirection) {
    format.Align = TextAlign::Left;
    format.VerticalAlign = TextVerticalAlign::Top;
    EXPECT_EQ(LayOut("abc").Carets.front(), Vec2(0, 1000 - 50 * font.Ascent()));
    EXPECT_NEAR(LayOut("دار").Carets.front().x, 1000, 0.01);

    format.Align = TextAlign::Center;
    format.VerticalAlign = TextVerticalAlign::Bottom;
    const auto carets = LayOut("x\nabc").Carets;
    EXPECT_NEAR(carets[2].x + carets[5].x, 1000, 0.01);
    EXPECT_NEAR(carets[5].y, 50 * font.Descent(), 0.01);
}

TEST_F(TextLayoutTest, AutoSizeShrinksNoMoreThanNeededAndNeverBelowTheMinimum) {
    const float full = WidthOf("Pawnshop");
    format.AutoSize = true;
    format.MinFontSize = 20;
    EXPECT_EQ(LayOut("Pawnshop", full).FontSize, 50);

    const TextLayout shrunk = LayOut("Pawnshop", full * 0.6f);
    EXPECT_NEAR(shrunk.FontSize, 30, 0.2);
    EXPECT_EQ(shrunk.LineCount, 1);

    const TextLayout cramped = LayOut("Pawnshop", full, 10);
    EXPECT_EQ(cramped.FontSize, 20);
    EXPECT_TRUE(cramped.Overflows);
}

TEST_F(TextLayoutTest, OnlyVisibleCharactersThatNoFontHasAreMissing) {
    const char* text = "Aя\u200B\u2060\t語<sprite=coin>\n";
    EXPECT_EQ(Shaped(text).Missing, U"");
    font.SetFallbacks({});
    EXPECT_EQ(Shaped(text).Missing, U"語");
    EXPECT_FLOAT_EQ(WidthOf("o\u200B\u2060o"), WidthOf("oo"));
}

TEST(FontFace, AFontThatIsNotInstalledIsAnErrorAndNoSubstitute) {
    EXPECT_THROW(FontFace::Find("No Such Family", "Bold"), Error);
}

// The groups of a number read apart by the room that shows between their ink, the outline included: wider than any
// room that two digits leave inside a group, a "1" beside them most of all, with a clear gap even where a thick outline
// eats into it, and with a space never wider than a word's, beside what the outline takes back, so that the number
// still reads as one.
TEST(NumberGroups, TheGroupsReadApartByTheRoomBetweenTheirInkInEveryFont) {
    constexpr float LeastRoom = 0.25f;       // ems of empty room between the groups
    constexpr float OverWidestInside = 1.4f; // times the widest room between two digits inside a group
    constexpr float BesideOwnRoom = 0.2f;    // ems added to the room that the two digits keep without a space
    const std::pair<const char*, std::vector<std::u32string>> fonts[] = {
        {"Comfortaa", {U"0123456789"}},
        {"Noto Sans", {U"0123456789"}},
        {"Noto Sans Arabic", {U"0123456789", U"٠١٢٣٤٥٦٧٨٩"}},
        {"Noto Sans Devanagari", {U"0123456789"}},
        {"Noto Sans CJK KR", {U"0123456789"}},
        {"Noto Sans CJK JP", {U"0123456789"}},
        {"Noto Sans CJK SC", {U"0123456789"}},
    };
    for (const auto& [family, scripts] : fonts) {
        const Font font(family, "Bold");
        const float wordSpace = Shape(RichText::Parse("x x"), font).Characters[1].Advance;
        const float size = 46;
        const TextFormat format{.FontSize = size, .AutoSize = false};
        // The empty room between the ink of the first glyph and of the last, outline included, in ems.
        const auto room = [&](const std::u32string& text, float outline) {
            const TextLayout layout =
                LayOutText(Shape(RichText::Parse(EncodeUtf8(text)), font, outline), format, {0, 0, 1000, 1000});
            const auto first = std::ranges::find(layout.Quads, 0, &TextQuad::Character);
            const auto last = std::ranges::find(layout.Quads, int(text.size()) - 1, &TextQuad::Character);
            if (first == layout.Quads.end() || last == layout.Quads.end()) {
                ADD_FAILURE() << family << " draws no ink for " << EncodeUtf8(text);
                return 0.0f;
            }
            return (std::min(last->Corners[0].x, last->Corners[1].x) -
                    std::max(first->Corners[2].x, first->Corners[3].x)) /
                       size -
                   first->Weight - last->Weight - 2 * outline;
        };
        for (const std::u32string& digits : scripts) {
            for (const float outline : {0.0f, 0.08f, 0.12f}) {
                float widestInside = 0;
                for (const char32_t before : digits) {
                    for (const char32_t after : digits) {
                        widestInside = std::max(widestInside, room({before, after}, outline));
                    }
                }
                for (const char32_t before : digits) {
                    for (const char32_t after : digits) {
                        const float grouped = room({before, U' ', after}, outline);
                        const float own = std::max(room({before, after}, outline), 0.0f);
                        const std::string where = fmt::format("{} at {}, outline {}: {}", family, size, outline,
                                                              EncodeUtf8(std::u32string{before, U' ', after}));
                        EXPECT_GE(grouped, LeastRoom) << where;
                        EXPECT_GE(grouped, OverWidestInside * widestInside) << where;
                        EXPECT_GE(grouped, own + BesideOwnRoom) << where;
                        EXPECT_GE(grouped, 2 * own) << where;
                        const float space =
                            Shape(RichText::Parse(EncodeUtf8(std::u32string{before, U' ', after})), font, outline)
                                .Characters[1]
                                .Advance;
                        EXPECT_LE(space, wordSpace + 2 * outline + 0.001f) << where;
                    }
                }
            }
        }
    }
}

} // namespace
} // namespace Engine
