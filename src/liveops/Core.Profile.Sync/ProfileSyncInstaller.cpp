#include "liveops/Core.Profile.Sync/ProfileSyncInstaller.h"

#include "liveops/Core.Profile.Sync/SyncCheats.h"
#include "liveops/Core.Profile.Sync/SynchroWindow.h"

namespace Core::Sync {

void ProfileSyncInstaller::RegisterTypes(TypeRegistry& types) {
    types.Add<SynchroWindow, SynchroUpdateWindow>();
}

void ProfileSyncInstaller::Install(Container& container) {
    container.Bind<SynchroTracker>();
    container.Bind<SyncManager>().Eager();
    container.Bind<SyncCheats>();
}

} // namespace Core::Sync
