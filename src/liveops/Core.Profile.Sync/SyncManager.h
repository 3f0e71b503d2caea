#pragma once

#include "app/Core.ActionQueue/IActionQueue.h"
#include "app/Core.Profile/ProfileManager.h"
#include "app/Core.Profile/ProfileMigration.h"
#include "app/Core.Setup/ISetupable.h"
#include "interfaces/Core.Interface.Analytics/IAnalytics.h"
#include "interfaces/Core.Interface.Profile/IProfileManager.h"
#include "interfaces/Core.Interface.RemoteStorage/IRemoteStorage.h"
#include "liveops/Core.Profile.Sync/Synchro.h"

namespace Core::Sync {

/// Keeps a copy of the profile in the cloud. At the start the newer of the two wins; after that the profile is pushed
/// every ten minutes, and whenever the game pauses or quits.
class SyncManager final : public Object, public ISetupable {
    ENGINE_TYPE(SyncManager, Object)

    static constexpr const char* CloudKey = "Data";
    /// Milliseconds for which ordinary pushes are held off after a load.
    static constexpr std::int64_t TIMEOUT = 300'000;

    void Inject(Injector& in) override;
    void Subscribe(Handlers& on) override;

    SetupAttribute Attribute() const override { return {{SetupID::ProfileSync}, {SetupID::GDPR, SetupID::Profile}}; }
    /// Succeeds whether or not the cloud can be reached.
    Task<bool> Setup() override;

    /// Now, or when the hold-off ends.
    void Push();
    void ForcePush();
    Task<> Delete();

    /// Has the player choose between the present profile and this one.
    void Synchronize(std::optional<std::string> service, std::optional<std::string> syncID,
                     std::shared_ptr<Profile> serverProfile, std::optional<std::int64_t> timestamp);
    /// The open conflict.
    const std::optional<Synchro>& GetSynchro() const { return _synchro; }
    // The player's choice.
    void SynchronizeDevice();
    void SynchronizeServer();

    /// By the network's name followed by "ID".
    std::map<std::string, std::string> GatherSocialIDs() const;

    /// The cloud's copy, only to be shown: the profile in play stays. Should it be another device's and newer, nothing
    /// is pushed over it for the rest of the run, since the cloud would now take a push from this run.
    Task<DataContainer> Peek();

    /// Beside the profile: the digest of the text that this device pushed last, by which it knows its own copy when
    /// the cloud gives it back.
    static constexpr const char* PUSHED_FILE = "Sync.json";

private:
    Task<> Observe();
    Task<> PushLater(std::int64_t milliseconds);
    Task<> Save();
    Task<> Load();
    /// Replaces the profile in play with the cloud's copy when that is readable, newer, and not this device's own.
    Task<> Process(DataContainer loaded);
    /// From `PUSHED_FILE`. One that is no regular file, or that holds more than the device ever writes there, is set
    /// aside, and only the digests that can still be used are kept of it.
    static std::vector<std::string> LoadPushes();
    bool IsOwnPush(std::string_view content) const;
    void RememberPush(const std::string& digest);
    /// Once the cloud has answered the push of that digest.
    void ForgetPushes(const std::string& digest, bool taken);
    void StorePushes() const;

    Ref<EventDispatcher> _dispatcher;
    Ref<IRemoteStorage> _remoteStorage;
    /// It is asked for a save that has reached the disk before each push.
    Ref<ProfileManager> _profileManager;
    Ref<IActionQueue> _actionQueue;
    Ref<Analytics::IAnalytics> _analytics;
    Ref<IProfileDataMigration> _dataMigration;

    /// When the hold-off began, in `TimeMachine::SteadyMilliseconds`, so that a clock set back cannot stretch it; none
    /// for no hold-off.
    std::optional<std::int64_t> _update;
    bool _started = false;
    bool _loading = false;
    /// The digests of this device's pushes that the cloud may hold, the last one last; a refusal takes one out.
    std::vector<std::string> _pushed;
    /// The version of a copy that another device made and that this run has only been shown.
    std::optional<int> _unloaded;
    /// Of the push that waits for the hold-off.
    std::optional<CancellationSource> _cancellation;
    std::optional<Synchro> _synchro;
};

} // namespace Core::Sync
