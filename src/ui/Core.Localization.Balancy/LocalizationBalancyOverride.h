#pragma once

#include "engine/assets/Asset.h"
#include "foundation/Core.Common/Common.h"
#include "interfaces/Core.Interface.Localization/ILiveTexts.h"
#include "interfaces/Core.Interface.Localization/ILocalizationOverride.h"

namespace Core::Localization {

class OverrideSettings final : public Asset {
    ENGINE_TYPE(OverrideSettings, Asset)

    /// The backend's groups of texts, in the order they are asked.
    std::vector<std::string> Groups;

    void Describe(Fields& field) override;
};

/// Lets live operations replace any text without a release. In a game without that backend it never answers. A text
/// far longer than any of the game's is refused with an error, once for each name, and the game's own stays.
class LocalizationBalancyOverride final : public Object, public ILocalizationOverride {
    ENGINE_TYPE(LocalizationBalancyOverride, Object)

    void Inject(Injector& in) override;

    std::optional<std::string> TryGetLocalizedString(std::string_view key) const override;
    void ApplyLocale(std::string_view locale) override;

private:
    Ref<OverrideSettings> _settings;
    Ref<ILiveTexts> _backend;
    /// The names of the texts that were refused, each of which is logged once.
    mutable std::set<std::string, std::less<>> _refused;
};

} // namespace Core::Localization
