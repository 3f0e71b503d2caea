/*
 * Declares the cheat provider for inspecting and resetting the synchronized profile; its buttons
 * call back into this object, which must therefore outlive the lists that it hands out.
 */
#pragma once

#include "app/Core.Cheats/CheatList.h"
#include "interfaces/Core.Interface.Profile/IProfileManager.h"
#include "interfaces/Core.Interface.RemoteStorage/IRemoteStorage.h"
#include "liveops/Core.Profile.Sync/SyncManager.h"

namespace Core::Sync {

class SyncCheats final : public Object, public ICheatProvider {
public:
    void Inject(Injector& in) override;

    std::vector<CheatList> Cheats() override;

private:
    // Update and Unset relabel only the profile's ID; the backend's is read once, as the row is
    // built.
    CheatItems UserIDCheats();
    void DeleteDeviceProfile();
    Task<> DisplayServerProfile();
    void ShowInfo(std::string info);

    Ref<EventDispatcher> _dispatcher;
    Ref<IRemoteStorage> _remoteStorage;
    Ref<IProfileManager> _profileManager;
    Ref<SyncManager> _syncManager;
};

} // namespace Core::Sync
