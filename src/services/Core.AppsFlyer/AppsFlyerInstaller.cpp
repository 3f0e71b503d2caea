/*
 * Registers the settings type and binds the settings, the parameter provider, the conversion
 * receiver, the tracker, the loader and the analytics server.
 */
#include "services/Core.AppsFlyer/AppsFlyerInstaller.h"

#include "engine/assets/Assets.h"
#include "services/Core.AppsFlyer/AppsFlyerAnalyticsServer.h"

namespace Core::AppsFlyer {

void AppsFlyerInstaller::RegisterTypes(TypeRegistry& types) {
    types.Add<AppsFlyerSettings>();
}

void AppsFlyerInstaller::Install(Container& container) {
    // Bound as a loaded instance, so that the loader and the tracker read the same settings.
    container.BindInstance(Assets::Load<AppsFlyerSettings>("settings/services/AppsFlyerSettings"));
    container.Bind<AppsFlyerAnalyticsParametersProvider>();
    container.Bind<AppsFlyerAttributionManager>();
    container.Bind<AppsFlyerTracker>().Eager();
    container.Bind<AppsFlyerLoader>().Eager();
    container.Bind<AppsFlyerAnalyticsServer>().WithoutClass();
}

} // namespace Core::AppsFlyer
