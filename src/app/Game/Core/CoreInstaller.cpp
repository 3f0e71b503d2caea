/*
 * Binds what the level scene needs: its context, its state controller, the admin panel's
 * controller and the cameras.
 */
#include "app/Game/Core/CoreInstaller.h"

#include "app/Game.Common/CameraManager.h"
#include "app/Game/Core/CoreAdminControl.h"
#include "app/Game/Core/CoreStateController.h"

namespace Game {

void CoreInstaller::Install(Container& container) {
    // The context is the holder's current parameters, not a new object.
    container.Bind<CoreStateContext>(_stateHolder->Params());
    container.Bind<CoreStateController>();
    container.Bind<CoreAdminController>();
    container.Bind<CameraManager>();
}

} // namespace Game
