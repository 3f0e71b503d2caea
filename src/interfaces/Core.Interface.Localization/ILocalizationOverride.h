#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Core::Localization {

/// Texts that take precedence over the tables.
class ILocalizationOverride {
public:
    virtual ~ILocalizationOverride() = default;
    virtual std::optional<std::string> TryGetLocalizedString(std::string_view key) const = 0;
    /// Takes a language code, such as "en".
    virtual void ApplyLocale(std::string_view locale) = 0;
};

} // namespace Core::Localization
