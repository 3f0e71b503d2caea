/*
 * Registers the types of the localization assets and components, and binds the managers together
 * with the settings they draw on. Font settings and catalog come by default from assets at fixed
 * addresses.
 */
#include "ui/Core.Localization/LocalizationInstaller.h"

#include "engine/assets/Assets.h"
#include "ui/Core.Localization/FontManager.h"
#include "ui/Core.Localization/LocalizationCatalog.h"
#include "ui/Core.Localization/LocalizationManager.h"
#include "ui/Core.Localization/LocalizationModule.h"
#include "ui/Core.Localization/NonMirrored.h"
#include "ui/Core.Localization/RTLComponent.h"

namespace Core::Localization {

void LocalizationInstaller::RegisterTypes(TypeRegistry& types) {
    types.Add<FontSettings, LocalizationCatalog, LocalizationConfig>();
    types.Add<LocalizationModule, NonMirrored, RTLChildOrder, RTLTransform>();
}

void LocalizationInstaller::Install(Container& container) {
    container.BindDefault<FontSettings>(
        [] { return Assets::Load<FontSettings>("settings/localization/FontSettings"); });
    container.BindDefault<LocalizationCatalog>(
        [] { return Assets::Load<LocalizationCatalog>("settings/localization/LocalizationCatalog"); });
    // Only LocalizationManager is given the font manager.
    container.Bind<FontManager>().WhenInjectedInto<LocalizationManager>();
    // Eager, so that it is created without waiting for something to ask for it.
    container.Bind<LocalizationManager>().Eager();
}

} // namespace Core::Localization
