#include "liveops/Core.Profile.Sync/ProfileSyncInstaller.h"

#include "interfaces/Core.Interface.Profile/IProfileInitializer.h"
#include "liveops/Core.Profile.Sync/SyncCheats.h"
#include "liveops/Core.Profile.Sync/SyncManager.h"
#include "liveops/Core.Profile.Sync/SynchroWindow.h"

namespace Core::Sync {
namespace {

/// A profile made new on this device holds no play that the cloud could lack. Its record of pushes says so as it is
/// made, before the profile reaches the disk, so that a game that ends before its first load is still a fresh install
/// at the next start.
class FreshProfileInitializer final : public Object, public IProfileInitializer {
public:
    void Inject(Injector& in) override { in(_profileManager); }

    void Initialize() override {
        PushRecord record;
        record.MarkFresh(_profileManager->UserSeed());
        record.WriteNow();
    }

private:
    Ref<IProfileManager> _profileManager;
};

} // namespace

void ProfileSyncInstaller::RegisterTypes(TypeRegistry& types) {
    types.Add<SynchroWindow, SynchroUpdateWindow>();
}

void ProfileSyncInstaller::Install(Container& container) {
    container.Bind<SynchroTracker>();
    container.Bind<SyncManager>().Eager();
    container.Bind<SyncCheats>();
    container.Bind<FreshProfileInitializer>();
}

} // namespace Core::Sync
