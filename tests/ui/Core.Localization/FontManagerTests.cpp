/*
 * Switches the language through the manager, then loads the main font and looks at what the switch
 * hung on it. One test reads the fallback list directly. The other shapes short texts and tells
 * from each glyph's face which font drew the digits. Both depend on Apply being awaited first,
 * since the fonts are in place only once it has finished.
 */
#include "ui/Core.Localization/FontManager.h"

#include "engine/text/FontFace.h"
#include "engine/text/ShapedText.h"
#include "tests/ui/Core.Localization/LocalizationTest.h"

namespace Core::Localization {

namespace {

using FontManagerTest = LocalizationTest;

// Of the four entries listed for Japanese, the empty reference and the text asset yield no font,
// so Korean and Arabic remain, in their listed order. English has no entry, so switching to it
// keeps that chain.
TEST_F(FontManagerTest, ALocaleReplacesTheChainWithWhatLoadsAndAnUnlistedOneLeavesIt) {
    const auto font = [](const char* address) { return FontAssetReference(address); };
    ProjectContainer().Resolve<FontSettings>()->Configs = {
        {font("fonts/main"),
         {{Locale::JA, {font("fonts/korean"), {}, font("texts/common/en"), font("fonts/arabic")}}}}};
    ExpectError("[FontManager] LoadFont: assetRef == null");
    ExpectError("[FontManager] Can't load font '");

    Await(Manager().Apply(Locale::JA));
    Await(Manager().Apply(Locale::EN));
    // The chain is read only after unused assets are released, so it has to outlast that.
    Assets::ReleaseUnused();
    EXPECT_THAT(font("fonts/main").Load()->Fallbacks(),
                testing::ElementsAre(font("fonts/korean").Load(), font("fonts/arabic").Load()));
}

// The main font's one is a bare stroke, which beside Arabic letters reads as an alef: "1ي" for a day would read "اي".
TEST_F(FontManagerTest, ArabicDrawsItsDigitsInItsOwnFontAndLeavesThemToTheMainFontForOtherLanguages) {
    const auto facesOfDigits = [](std::string_view text) {
        const std::shared_ptr<Font> main = FontAssetReference("fonts/main").Load();
        const ShapedText shaped = Shape(RichText::Parse(text), *main);
        std::vector<std::string> faces;
        for (const ShapedGlyph& glyph : shaped.Paragraphs.at(0).Glyphs) {
            // The index counts code points, not bytes: an Arabic letter takes two bytes in UTF-8,
            // so the text is decoded before it is looked up.
            const char32_t code = DecodeUtf8(text).at(glyph.Character);
            if (code >= U'0' && code <= U'9') {
                faces.push_back(glyph.Face == &main->Face()                                 ? "main"
                                : glyph.Face == &FontFace::Find("Noto Sans Arabic", "Bold") ? "arabic"
                                                                                            : "other");
            }
        }
        return faces;
    };
    Await(Manager().Apply(Locale::AR));
    EXPECT_THAT(facesOfDigits("1ي 23س"), testing::Each(std::string("arabic")));
    // No Arabic letter stands here, so the language alone must pick the font, not the neighbouring
    // characters.
    EXPECT_THAT(facesOfDigits("10:00"), testing::ElementsAre("arabic", "arabic", "arabic", "arabic"));
    for (const Locale other : {Locale::EN, Locale::RU, Locale::JA}) {
        Await(Manager().Apply(other));
        EXPECT_THAT(facesOfDigits("1d 23h"), testing::ElementsAre("main", "main", "main")) << static_cast<int>(other);
    }
}

} // namespace

} // namespace Core::Localization
