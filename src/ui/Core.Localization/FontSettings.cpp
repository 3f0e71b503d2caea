/*
 * Ties the font settings, from the configs down to each locale's fonts, to their field names in
 * the asset.
 */
#include "ui/Core.Localization/FontSettings.h"

namespace Core::Localization {

void FontFallback::Describe(Fields& field) {
    field("Locale", Locale);
    field("Fonts", Fonts);
}

void FontConfig::Describe(Fields& field) {
    field("MainFont", MainFont);
    field("Fallbacks", Fallbacks);
}

void FontSettings::Describe(Fields& field) {
    field("Configs", Configs);
}

} // namespace Core::Localization
