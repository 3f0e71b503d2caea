/*
 * Registers the saga's types and binds its services in two containers. The project installer binds
 * what has to outlive the map's scene, and the scene installer binds the settings and managers
 * that work within it. SagaManager links the two when it hands the scene's settings to the proxy.
 */
#include "meta/Game.Saga/SagaInstaller.h"

#include "meta/Game.Saga/Map/MapWindow.h"
#include "meta/Game.Saga/View/BiomeHeader.h"
#include "meta/Game.Saga/View/CityCamera.h"
#include "meta/Game.Saga/View/PawnshopButton.h"
#include "meta/Game.Saga/View/PlayButton.h"
#include "meta/Game.Saga/View/SagaTransitionWindow.h"
#include "meta/Game.Saga/View/SkyRow.h"

namespace Game::Saga {

void SagaProjectInstaller::RegisterTypes(TypeRegistry& types) {
    types.Add<SagaInstaller, SagaSettings, BiomeSettings, ViewConfig>();
    types.Add<SagaCityView, CityCamera, BiomeView, BuildingHolder, BuildingStateView, UpgradeWidgetView, DotView>();
    types.Add<PlayButton, PawnshopButton, BiomeHeader, SagaTransitionWindow, MapWindow, MapElement, MapElementFinish>();
    types.Add<SkyRow>();
    types.AddPolymorphs<SagaProfile, BiomeRecord, BuildingRecord>();
}

void SagaProjectInstaller::Install(Container& container) {
    // Bound here rather than with the scene, because the notification producer reads the settings
    // through it.
    container.Bind<SagaProxyController>();
    container.Bind<SagaNotificationProducer>();
}

void SagaInstaller::Install(Container& container) {
    container.BindDefault<SagaSettings>([] { return Assets::Load<SagaSettings>("settings/saga/SagaSettings"); });
    container.BindInstance(Assets::Load<ViewConfig>("settings/saga/ViewConfig"));
    // Its OnInjected fills the proxy, so it does not wait for another object to ask for it.
    container.Bind<SagaManager>().Eager();
    container.Bind<SagaViewManager>().Eager();
    container.Bind<CityFrame>();
}

} // namespace Game::Saga
