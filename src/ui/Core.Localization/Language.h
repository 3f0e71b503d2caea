#pragma once

#include "interfaces/Core.Interface.Localization/Locale.h"

namespace Core::Localization {

/// The stored choice of language.
struct Language {
    static constexpr std::string_view KEY = "System.Language.Default";

    /// The device's language, unless a valid choice is stored.
    static Locale Get();
    static void Set(Locale locale);
    static void Unset();

    /// English for a language that the game does not speak.
    static Locale GetSystemLanguage();
};

} // namespace Core::Localization
