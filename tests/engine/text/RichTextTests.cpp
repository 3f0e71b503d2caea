/*
 * Parses short markup and checks the characters that remain and the style each one has. Styles is
 * indexed by shown character, not by position in the markup.
 */
#include "engine/text/RichText.h"

#include "engine/core/Text.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(RichText, TagsVanishAndAnythingElseStays) {
    const std::pair<const char*, const char*> cases[] = {
        {"<b>a</b><color=#FF0000>é</color><size=80%>c</size>", "aéc"},
        {"1 < 2 <b>> 0", "1 < 2 > 0"},
        {"<i>x</i> <color=red> <size=big> <size=> <sprite=>", "<i>x</i> <color=red> <size=big> <size=> <sprite=>"},
        {"</b></color></size>a<b", "a<b"},
        {"<<b>><>", "<><>"},
    };
    for (const auto& [markup, shown] : cases) {
        EXPECT_EQ(EncodeUtf8(RichText::Parse(markup).Characters), shown);
    }
}

TEST(RichText, ClosingATagRestoresTheOuterStyle) {
    // The shown characters a, b, c, d have the styles 0 to 3. The first closing colour tag comes
    // while the bold is still open, so c is red again but stays bold.
    const RichText text = RichText::Parse("<color=#FF0000>a<color=#00FF0000><b>b</color>c</b></color>d");
    EXPECT_EQ(text.Styles[1].Color, Color::Hex(0x00FF00, 0));
    EXPECT_EQ(text.Styles[2].Color, Color::Hex(0xFF0000));
    EXPECT_TRUE(text.Styles[2].Bold);
    EXPECT_FALSE(text.Styles[3].Color || text.Styles[3].Bold);
}

TEST(RichText, SizesAreAbsoluteRelativeOrInPercent) {
    // Against a base size of 50, "-8" gives 42, while "-90" would give -40 and is held at 0.
    const std::pair<const char*, float> cases[] = {{"30", 30}, {"+8", 58}, {"-8", 42}, {"50%", 25}, {"-90", 0}};
    for (const auto& [value, size] : cases) {
        EXPECT_FLOAT_EQ(RichText::Parse(fmt::format("<size={}>a", value)).Styles[0].Size(50), size) << value;
    }
}

} // namespace
} // namespace Engine
