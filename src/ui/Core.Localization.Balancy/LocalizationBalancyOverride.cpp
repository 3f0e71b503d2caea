/*
 * Looks a key up in the backend's groups, in the order of the settings, and returns the first
 * usable text. Without a backend, or when no group has one, it gives nothing.
 */
#include "ui/Core.Localization.Balancy/LocalizationBalancyOverride.h"

namespace Core::Localization {
namespace {

/// Ten times the longest of the game's own texts: a longer one is no designer's, and would stall the text layout.
constexpr std::size_t LargestText = 4096;

} // namespace

void OverrideSettings::Describe(Fields& field) {
    field("Groups", Groups);
}

void LocalizationBalancyOverride::Inject(Injector& in) {
    in(_settings);
    in.Optional(_backend);
}

std::optional<std::string> LocalizationBalancyOverride::TryGetLocalizedString(std::string_view key) const {
    if (!_backend) {
        return std::nullopt;
    }
    for (const std::string& group : _settings->Groups) {
        const std::string name = fmt::format("{}/{}", group, key);
        std::optional<std::string> text = _backend->GetText(name);
        // Counted in bytes: 4096 still pass, 4097 do not. The search then goes on with the next
        // group.
        if (text && text->size() > LargestText) {
            if (_refused.insert(name).second) {
                Log::Error("[Localization] The live text '{}' is refused: it has {} bytes, and {} are the most that "
                           "it may have",
                           name, text->size(), LargestText);
            }
        } else if (text && text != name) {
            // A text equal to its own name counts as missing: "Shop/title" for the key "title" in
            // the group "Shop" is passed over.
            return text;
        }
    }
    return std::nullopt;
}

void LocalizationBalancyOverride::ApplyLocale(std::string_view locale) {
    if (_backend) {
        _backend->SetLanguage(locale);
    }
}

} // namespace Core::Localization
