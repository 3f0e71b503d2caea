/*
 * Binds the live data settings, listener, loader and manager into the container; the settings
 * asset is loaded on the spot, during Install.
 */
#include "liveops/Core.BalancyClient/BalancyInstaller.h"

#include "engine/assets/Assets.h"
#include "liveops/Core.BalancyClient/BalancyManager.h"

namespace Core::BalancyClient {

void BalancyInstaller::RegisterTypes(TypeRegistry& types) {
    types.Add<BalancySettings>();
}

void BalancyInstaller::Install(Container& container) {
    container.BindInstance(Assets::Load<BalancySettings>("settings/liveops/BalancySettings"));
    // Not marked eager itself, but the loader below injects it.
    container.Bind<BalancyEventsReceiver>();
    container.Bind<BalancyLoader>().Eager();
    container.Bind<BalancyManager>().Eager();
}

} // namespace Core::BalancyClient
