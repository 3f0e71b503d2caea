/*
 * Registers the live table config and the override's settings as types, and binds the text
 * override eagerly, with settings that come by default from an asset naming the groups to search.
 */
#include "ui/Core.Localization.Balancy/LocalizationBalancyInstaller.h"

#include "engine/assets/Assets.h"
#include "ui/Core.Localization.Balancy/LocalizationBalancyConfig.h"
#include "ui/Core.Localization.Balancy/LocalizationBalancyOverride.h"

namespace Core::Localization {

void LocalizationBalancyInstaller::RegisterTypes(TypeRegistry& types) {
    types.Add<LocalizationBalancyConfig, OverrideSettings>();
}

void LocalizationBalancyInstaller::Install(Container& container) {
    container.BindDefault<OverrideSettings>(
        [] { return Assets::Load<OverrideSettings>("settings/localization/OverrideSettings"); });
    container.Bind<LocalizationBalancyOverride>().Eager();
}

} // namespace Core::Localization
