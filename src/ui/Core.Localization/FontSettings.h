/*
 * Data that tells FontManager which fonts to fall back on, for each main font and locale.
 */
#pragma once

#include "engine/text/Font.h"
#include "foundation/Core.Common/AssetReference.h"
#include "interfaces/Core.Interface.Localization/Locale.h"

namespace Core::Localization {

using FontAssetReference = AssetReference<Font>;

struct FontFallback {
    Localization::Locale Locale = Locale::EN;
    // Their order becomes the order of the chain.
    std::vector<FontAssetReference> Fonts;

    void Describe(Fields& field);
};

struct FontConfig {
    FontAssetReference MainFont;
    // If a locale is listed twice, the first entry counts.
    std::vector<FontFallback> Fallbacks;

    void Describe(Fields& field);
};

class FontSettings final : public Asset {
    ENGINE_TYPE(FontSettings, Asset)

    std::vector<FontConfig> Configs;

    void Describe(Fields& field) override;
};

} // namespace Core::Localization
