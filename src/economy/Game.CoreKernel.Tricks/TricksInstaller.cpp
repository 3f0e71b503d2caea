/*
 * Registers the booster types and binds the services that work with them. The two steps belong to
 * separate installers: TricksInstaller is itself among the types that TricksTypesInstaller
 * registers.
 */
#include "economy/Game.CoreKernel.Tricks/TricksInstaller.h"

#include "economy/Game.CoreKernel.Tricks/TrickFeatureUnlockConfig.h"
#include "economy/Game.CoreKernel.Tricks/UI/BuyTrickWindow.h"
#include "economy/Game.CoreKernel.Tricks/UI/ConsumablePackViews.h"
#include "economy/Game.CoreKernel.Tricks/UI/TrickButton.h"
#include "economy/Game.CoreKernel.Tricks/UI/UnlockTrickWindow.h"

namespace Game::Tricks {

void TricksTypesInstaller::RegisterTypes(TypeRegistry& types) {
    types.Add<TricksInstaller, TricksConfig, TrickFeatureUnlockConfig, TrickButton, LockButton, BuyTrickWindow,
              UnlockTrickWindow, SingleConsumablePackView, UpdatableConsumablePackView>();
    types.AddPolymorphs<TricksProfile>();
}

void TricksInstaller::Install(Container& container) {
    container.BindInstance(Assets::Load<TricksConfig>("settings/tricks/TricksConfig"));
    // Eager creates the manager and the statistics without waiting for something to ask for them.
    container.Bind<TricksManager>().Eager();
    container.Bind<TricksStatistics>().Eager();
}

} // namespace Game::Tricks
