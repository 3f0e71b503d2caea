/*
 * Registers the puzzle's types, those of its features included, and binds the level catalogue as
 * one shared instance.
 */
#include "kernel/Game.CoreKernel.Gameplay/GameplayInstaller.h"

#include "kernel/Game.CoreKernel.Gameplay/LevelsContainer.h"
#include "kernel/Game.CoreKernel.Gameplay/TintroveCoreInstaller.h"
#include "kernel/Game.CoreKernel.Gameplay/TintroveCoreProfile.h"
#include "kernel/Game.CoreKernel.Tintrove/FeatureSetup.h"

namespace Game::CoreKernel::TintroveCore {

void GameplayInstaller::RegisterTypes(TypeRegistry& types) {
    FeatureSetup().RegisterTypes(types);
    types.Add<LevelsContainer, GroupConfig, TintroveCoreInstaller, TintroveCoreSettingsInstaller>();
    types.AddPolymorphs<TintroveCoreProfile>();
}

void GameplayInstaller::Install(Container& container) {
    // The catalogue is loaded here, during installation, so whatever is injected with it gets the
    // loaded asset and not a pending one.
    container.BindInstance(Assets::Load<LevelsContainer>(LevelsContainer::DefaultAddress));
}

} // namespace Game::CoreKernel::TintroveCore
