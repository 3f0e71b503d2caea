#include "ui/Core.Localization.Balancy/LocalizationBalancyOverride.h"

namespace Core::Localization {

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
        if (std::optional<std::string> text = _backend->GetText(name); text && text != name) {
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
