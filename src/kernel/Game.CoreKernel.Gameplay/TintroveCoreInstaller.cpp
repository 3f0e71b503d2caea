/*
 * Registers what a level's scene needs in its container: one installer binds the service classes,
 * the other the two settings objects that it holds.
 */
#include "kernel/Game.CoreKernel.Gameplay/TintroveCoreInstaller.h"

#include "kernel/Game.CoreKernel.Gameplay/GameplayTracker.h"
#include "kernel/Game.CoreKernel.Gameplay/InputManager.h"
#include "kernel/Game.CoreKernel.Restrictions/RestrictionsController.h"

namespace Game::CoreKernel::TintroveCore {

void TintroveCoreInstaller::Install(Container& container) {
    container.Bind<GameplayTracker>().Eager();
    container.Bind<AnimationGraphController>().Eager();
    container.Bind<LevelModel>().Eager();
    container.Bind<RestrictionsController>();
    container.Bind<GameplayManager>().Eager();
    container.Bind<ViewCreator>();
    container.Bind<ViewManager>().Eager();
    container.Bind<SelectionManager>().Eager();
    // It is injected with SelectionManager, GameplayManager, ViewManager and LevelModel, so it
    // depends on those bindings above.
    container.Bind<InputManager>().Eager();
}

void TintroveCoreSettingsInstaller::Describe(Fields& field) {
    field("_viewConfig", _viewConfig);
    field("_gameplayConfig", _gameplayConfig);
}

void TintroveCoreSettingsInstaller::Install(Container& container) {
    // Binds the objects that the fields hold at this moment, so both must be filled before the
    // call.
    container.BindInstance(_viewConfig);
    container.BindInstance(_gameplayConfig);
}

} // namespace Game::CoreKernel::TintroveCore
