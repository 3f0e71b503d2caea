#pragma once

#include "app/Core.ActionQueue/IActionQueue.h"
#include "app/Core.Profile/ProfileManager.h"
#include "app/Core.Profile/ProfileMigration.h"
#include "app/Core.Setup/ISetupable.h"
#include "interfaces/Core.Interface.Analytics/IAnalytics.h"
#include "interfaces/Core.Interface.GameState/GameStateEvent.h"
#include "interfaces/Core.Interface.Profile/IProfileManager.h"
#include "interfaces/Core.Interface.Profile/IProfileReplacement.h"
#include "interfaces/Core.Interface.RemoteStorage/IRemoteStorage.h"
#include "liveops/Core.Profile.Sync/PushRecord.h"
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
    /// Now, whatever the hold-off.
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

    /// Beside the profile: what this device keeps of its pushes (see `PushRecord`).
    static constexpr const char* PUSHED_FILE = PushRecord::FILE_NAME;

private:
    /// A copy of the profile that has reached the disk and is ready to leave.
    struct Outgoing {
        std::string Text;
        /// Of `Text`; empty when the disk did not take the profile, so that the copy is not known as this device's own.
        std::string Digest;
        /// Whether the push added the digest to the record.
        bool Remembered = false;
        /// The profile's count before the push.
        std::int64_t SaveID = 0;
    };

    void OnStateChanged(const GameStateEvent& event);
    /// Queues the window of the open conflict.
    void AskForChoice();
    Task<> Observe();
    /// `atOnce` ends the hold-off first.
    void Schedule(bool atOnce, bool leaving);
    Task<> PushLater(std::int64_t milliseconds);
    /// One push in flight at a time, save on leaving.
    Task<> PushInTurn(bool leaving);
    Task<> PushOnce(bool leaving);
    /// Whether nothing keeps the profile in play from the cloud.
    bool MayPush(const Profile& profile) const;
    /// The same, and `profile` is still the one in play.
    bool MayStillPush(const std::shared_ptr<Profile>& profile) const;
    /// Puts all that the cloud is to get on the disk: the profile and the record of pushes. None when the push is not
    /// to leave.
    Task<std::optional<Outgoing>> StoreForPush(std::shared_ptr<Profile> profile, bool leaving);
    /// Sends the copy and takes in the cloud's answer.
    Task<> Send(std::shared_ptr<Profile> profile, Outgoing copy);
    Task<> Load();
    /// After the player has kept the device's profile: what the cloud holds is learnt, then the profile is pushed.
    Task<> KeepDevice();
    /// At the start, replaces the profile in play with the cloud's copy when that is readable, newer, and not this
    /// device's own. Later in the run it only learns what the cloud holds. A newer copy of the profile in play that
    /// this device may or may not have pushed, since its record of pushes could not be read, is the player's to choose,
    /// as is a newer copy of another game where the profile in play is no fresh install's.
    Task<> Process(DataContainer loaded);
    /// Puts the cloud's copy in the profile's place, and has what must not be lost with the profile that goes carried
    /// over into it.
    void Replace(std::shared_ptr<Profile> remote);
    /// Nothing more is pushed in this run: the cloud holds a newer copy of `version` that this device did not push.
    void HoldBackFor(int version);
    /// How the cloud's copy stands to the profile in play.
    enum class Kin {
        /// This device's push, which the profile holds.
        Own,
        /// Another device's copy, or one that the profile does not hold.
        Other,
        /// A copy of the profile in play that this device may or may not have pushed, since its record is not whole.
        Unsure,
        /// A copy of another game, while the profile in play is no fresh install's: neither is a later state of the
        /// other.
        Another,
    };
    /// Of `copy`, read from `content`; none when it could not be read.
    Kin Judge(std::string_view content, const Profile* copy) const;
    /// A copy that cannot be read is kept beside the profile as a damaged file is, before any push goes over it. Gives
    /// whether it is kept.
    bool KeepUnreadable(const DataContainer& loaded);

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
    PushRecord _pushes;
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
