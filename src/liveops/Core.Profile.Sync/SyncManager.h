#pragma once

#include "app/Core.ActionQueue/IActionQueue.h"
#include "app/Core.Profile/ProfileManager.h"
#include "app/Core.Profile/ProfileMigration.h"
#include "app/Core.Setup/ISetupable.h"
#include "foundation/Core.Common/BackgroundWriter.h"
#include "interfaces/Core.Interface.Analytics/IAnalytics.h"
#include "interfaces/Core.Interface.GameState/GameStateEvent.h"
#include "interfaces/Core.Interface.Profile/IProfileManager.h"
#include "interfaces/Core.Interface.Profile/IProfileReplacement.h"
#include "interfaces/Core.Interface.RemoteStorage/IRemoteStorage.h"
#include "liveops/Core.Profile.Sync/Synchro.h"

namespace Core::Sync {

/// Keeps a copy of the profile in the cloud. At the start the newer of the two wins; after that the profile is pushed
/// every ten minutes, and whenever the game pauses or quits, once this run knows what the cloud holds.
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
    /// As the game pauses or quits: the push is on its way before this returns, since no frame may follow.
    void PushOnLeaving();
    Task<bool> Delete();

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

    /// Beside the profile: the digests of the texts that this device pushed of the profile in play, by which it knows
    /// its own copy when the cloud gives it back.
    static constexpr const char* PUSHED_FILE = "Sync.json";

private:
    void OnStateChanged(const GameStateEvent& event);
    /// Queues the window of the open conflict.
    void AskForChoice();
    Task<> Observe();
    Task<> PushLater(std::int64_t milliseconds);
    void PushAtOnce(bool leaving);
    void PushOrHoldOff(bool leaving);
    /// Whether nothing keeps the profile in play from the cloud.
    bool MayPush(const Profile& profile) const;
    Task<> Save(bool leaving);
    Task<> PushOnce(bool leaving);
    Task<> Load();
    /// After the player has kept the device's profile: what the cloud holds is learnt, then the profile is pushed.
    Task<> KeepDevice();
    /// At the start, replaces the profile in play with the cloud's copy when that is readable, newer, and not this
    /// device's own. Later in the run it only learns what the cloud holds. A newer copy of the profile in play that
    /// this device may or may not have pushed, since its record of pushes could not be read, is the player's to choose.
    Task<> Process(DataContainer loaded);
    void Replace(std::shared_ptr<Profile> remote);
    /// From `PUSHED_FILE`, when they belong to the profile in play. One that is no regular file, or that holds more
    /// than the device ever writes there, is set aside, and only the digests that can still be used are kept of it.
    void LoadPushes();
    bool IsOwnPush(std::string_view content, const Profile* copy) const;
    /// Gives whether it was not known yet.
    bool RememberPush(const std::string& digest);
    /// Once the cloud has answered the push of that digest, or it has been dropped before leaving.
    void ForgetPushes(const std::string& digest, bool taken);
    /// What `PUSHED_FILE` is to hold.
    std::string PushesText() const;
    /// After a load has answered: of this device's pushes, only the copy that the cloud gave back, if it was one.
    void KeepOnly(std::optional<std::string> digest);

    Ref<EventDispatcher> _dispatcher;
    Ref<IRemoteStorage> _remoteStorage;
    /// It is asked for a save that has reached the disk before each push.
    Ref<ProfileManager> _profileManager;
    Ref<IActionQueue> _actionQueue;
    Ref<Analytics::IAnalytics> _analytics;
    Ref<IProfileDataMigration> _dataMigration;
    std::vector<Ref<IProfileReplacement>> _replacements;

    /// When the hold-off began, in `TimeMachine::SteadyMilliseconds`, so that a clock set back cannot stretch it; none
    /// for no hold-off.
    std::optional<std::int64_t> _update;
    bool _started = false;
    /// The game has left its first state, whose actions end before the map is shown.
    bool _inPlay = false;
    /// The start's load is over: no later load replaces the profile in play.
    bool _ready = false;
    bool _loading = false;
    /// This run knows what the cloud holds: a load has answered, and every push since has been taken. Only then does it
    /// push, so that the pushes that the cloud may hold never span more than the last answered load and one push.
    bool _answered = false;
    /// A push waits for its answer; `_again` when another was asked for meanwhile.
    bool _pushing = false;
    bool _again = false;
    /// The digests of this device's pushes that the cloud may hold, the last one last; a refusal takes one out.
    std::vector<std::string> _pushed;
    /// The `UserSeed` of the profile that made those pushes. A profile made anew has another.
    std::string _owner;
    /// Whether `PUSHED_FILE` was read whole and belongs to the profile in play, or has been written since: only then
    /// does a newer copy of that profile that it does not list count as another device's.
    bool _recordRead = false;
    std::shared_ptr<BackgroundWriter> _pushesWriter = std::make_shared<BackgroundWriter>(PUSHED_FILE);
    /// The pushes that have taken their copy, and the last of them that has left: one that waited for the disk while
    /// a later one left is dropped, since the cloud would take it over a copy that holds more.
    std::int64_t _pushesMade = 0;
    std::int64_t _pushesSent = 0;
    /// The version of a copy that another device made and that this run has only been shown.
    std::optional<int> _unloaded;
    /// Of the push that waits for the hold-off.
    std::optional<CancellationSource> _cancellation;
    std::optional<Synchro> _synchro;
};

} // namespace Core::Sync
