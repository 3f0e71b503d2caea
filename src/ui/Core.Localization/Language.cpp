/*
 * Reads and writes the player's language as a locale name in the preferences, and falls back on
 * the device's language.
 */
#include "ui/Core.Localization/Language.h"

#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"
#include "foundation/Core.Common/Common.h"

namespace Core::Localization {

namespace {

// By name alone: a number is no locale.
std::optional<Locale> LocaleNamed(std::string_view name) {
    const EnumTable locales = EnumTableOf<Locale>();
    const auto found = std::ranges::find(locales, name, &EnumEntry::name);
    return found == locales.end() ? std::nullopt : std::optional(static_cast<Locale>(found->value));
}

} // namespace

Locale Language::Get() {
    // A missing name and one that matches no locale are treated alike.
    return LocaleNamed(Preferences::Current().GetString(KEY)).value_or(GetSystemLanguage());
}

void Language::Set(Locale locale) {
    Preferences::Current().SetString(KEY, EnumName(locale));
}

void Language::Unset() {
    Preferences::Current().Delete(KEY);
}

Locale Language::GetSystemLanguage() {
    const std::string& tag = Platform::Current().Language;
    // Cuts the region off: "en-US" and "en_US" both become "EN". A tag without a separator is
    // taken whole.
    return LocaleNamed(ToUpper(tag.substr(0, tag.find_first_of("-_")))).value_or(Locale::EN);
}

} // namespace Core::Localization
