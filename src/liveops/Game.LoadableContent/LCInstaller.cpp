/*
 * Registers the types of loadable content and binds its settings, tracker, loader, manager and
 * requirement checker.
 */
#include "liveops/Game.LoadableContent/LCInstaller.h"

#include "liveops/Game.LoadableContent/LCRequirements.h"

namespace Game::LoadableContent {

void LCInstaller::RegisterTypes(TypeRegistry& types) {
    types.Add<LCSettings, LCWidget>();
    types.AddPolymorphs<LCProfile, RequirementCountdownLC>();
}

void LCInstaller::Install(Container& container) {
    container.BindInstance(Assets::Load<LCSettings>("settings/liveops/LCSettings"));
    container.Bind<LCTracker>();
    container.Bind<LCLoader>();
    // Eager, so the manager is created without waiting for another object to ask for it.
    container.Bind<LCManager>().Eager();
    container.Bind<LCRequirements>();
}

} // namespace Game::LoadableContent
