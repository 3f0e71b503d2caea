#pragma once

#include "engine/core/Enums.h"

namespace Core::Localization {

BOOST_DEFINE_ENUM_CLASS(Locale, RU, EN, DE, ES, FR, PT, JA, KO, ZH, IT, AR, HI)

/// The name in lower case, which is the language's ISO 639-1 code.
std::string LanguageCode(Locale locale);

} // namespace Core::Localization
