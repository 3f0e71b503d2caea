#include "ui/Core.Localization/FontManager.h"

#include "tests/ui/Core.Localization/LocalizationTest.h"

namespace Core::Localization {

namespace {

using FontManagerTest = LocalizationTest;

TEST_F(FontManagerTest, ALocaleReplacesTheChainWithWhatLoadsAndAnUnlistedOneLeavesIt) {
    const auto font = [](const char* address) { return FontAssetReference(address); };
    ProjectContainer().Resolve<FontSettings>()->Configs = {
        {font("fonts/main"),
         {{Locale::JA, {font("fonts/korean"), {}, font("texts/common/en"), font("fonts/arabic")}}}}};
    ExpectError("[FontManager] LoadFont: assetRef == null");
    ExpectError("[FontManager] Can't load font '");

    Await(Manager().Apply(Locale::JA));
    Await(Manager().Apply(Locale::EN));
    Assets::ReleaseUnused();
    EXPECT_THAT(font("fonts/main").Load()->Fallbacks(),
                testing::ElementsAre(font("fonts/korean").Load(), font("fonts/arabic").Load()));
}

} // namespace

} // namespace Core::Localization
