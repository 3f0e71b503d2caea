/*
 * Derives the code from the enumerator's name, so `Locale::PT` gives "pt".
 */
#include "interfaces/Core.Interface.Localization/Locale.h"

#include "engine/core/Text.h"

namespace Core::Localization {

std::string LanguageCode(Locale locale) {
    return Engine::ToLower(Engine::EnumName(locale));
}

} // namespace Core::Localization
