/*
 * Binds the map scene's context, controller and camera manager. The context is built from the
 * parameters of the state being entered, read from the holder during Install.
 */
#include "app/Game/Meta/MetaInstaller.h"

#include "app/Game.Common/CameraManager.h"
#include "app/Game/Meta/MetaState.h"
#include "app/Game/Meta/MetaStateController.h"

namespace Game {

void MetaInstaller::Install(Container& container) {
    container.Bind<MetaStateContext>(_stateHolder->Params());
    container.Bind<MetaStateController>();
    container.Bind<CameraManager>();
}

} // namespace Game
