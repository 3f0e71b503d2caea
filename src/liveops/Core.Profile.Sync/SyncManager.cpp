#include "liveops/Core.Profile.Sync/SyncManager.h"

#include "engine/platform/Application.h"
#include "engine/platform/Platform.h"
#include "foundation/Core.Common/ApplicationEventSignal.h"
#include "foundation/Core.Common/Device.h"
#include "foundation/Core.Common/Persistence.h"
#include "foundation/Core.Common/TimeMachine.h"
#include "foundation/Core.Json/Json.h"
#include "interfaces/Core.Interfaces.Social/ISocialProfile.h"
#include "liveops/Core.Profile.Sync/SynchroQueueAction.h"

namespace Core::Sync {
namespace {

constexpr double PushIntervalSeconds = 600;

} // namespace

void SyncManager::Inject(Injector& in) {
    in(_dispatcher);
    in(_remoteStorage);
    in(_profileManager);
    in(_actionQueue);
    in(_analytics);
    in.Optional(_dataMigration);
    in.All(_replacements);
}

void SyncManager::Subscribe(Handlers& on) {
    on(SocialEvent::LOGIN, &SyncManager::ForcePush);
    on(SocialEvent::LOGOUT, &SyncManager::ForcePush);
    on(ApplicationEventSignal::QUIT, &SyncManager::PushOnLeaving);
    on(ApplicationEventSignal::PAUSE, &SyncManager::PushOnLeaving);
    on(GameStateEvent::CHANGED, &SyncManager::OnStateChanged);
}

void SyncManager::OnStateChanged(const GameStateEvent& event) {
    // A change of state ends the actions of the state before, and the windows of its scene with them: a choice still
    // open is asked again in the new state, as one met while the game starts is asked first on the map.
    if (StateName(event.CurrState) != GameStates::Init) {
        _inPlay = true;
        if (_synchro) {
            AskForChoice();
        }
    }
}

void SyncManager::AskForChoice() {
    _actionQueue->Execute(ProfileSyncQueueActionPriorities::Synchronize, std::make_shared<SynchroQueueAction>());
}

Task<bool> SyncManager::Setup() {
    _pushes.Read(*_profileManager->GetProfile());
    if (_profileManager->IsMadeInThisRun()) {
        // Until a load answers, in a later run too. The record says so already, unless the disk refused it.
        if (!_pushes.IsFresh(_profileManager->UserSeed())) {
            _pushes.MarkFresh(_profileManager->UserSeed());
            _pushes.WriteNow();
        }
    } else if (_profileManager->IsPartial()) {
        // What could be read of a file that held more is behind every copy that the cloud has of it, this device's own
        // pushes too: the cloud's copy takes its place.
        _pushes.KeepOnly(std::nullopt, _profileManager->UserSeed());
        _pushes.WriteNow();
    }
    _update = TimeMachine::SteadyMilliseconds() + TIMEOUT;
    _started = true;
    Observe().Forget();
    co_await Load();
    _ready = true;
    _dispatcher->Dispatch(ProfileEventSignal::LOADED);
    co_return true;
}

Task<> SyncManager::Observe() {
    while (true) {
        Push();
        co_await Delay(PushIntervalSeconds);
    }
}

void SyncManager::Push() {
    Schedule(false, false);
}

void SyncManager::ForcePush() {
    Schedule(true, false);
}

void SyncManager::PushOnLeaving() {
    Schedule(true, true);
}

void SyncManager::Schedule(bool atOnce, bool leaving) {
    // Before the first load, a push could only make a fresh profile look as new as the cloud's.
    if (!_started || Require(_profileManager->GetProfile()).Removed) {
        return;
    }
    if (atOnce) {
        _update.reset();
    }
    const std::int64_t elapsed = _update ? TimeMachine::SteadyMilliseconds() - *_update : 0;
    if (!_update || elapsed > TIMEOUT) {
        PushInTurn(leaving).Forget();
    } else if (!_cancellation) {
        PushLater(TIMEOUT - elapsed).Forget();
    }
}

Task<> SyncManager::PushLater(std::int64_t milliseconds) {
    co_await Delay(double(milliseconds) / TimeMachine::SECOND_IN_MS, _cancellation.emplace().Token());
    _cancellation.reset();
    PushInTurn(false).Forget();
}

bool SyncManager::MayPush(const Profile& profile) const {
    // Until the player has chosen between the two profiles, neither goes over the other.
    return !_loading && !_synchro && !profile.Removed && Device::IsNetworkReachable() &&
           !(_unloaded && *_unloaded > profile.SaveID());
}

bool SyncManager::MayStillPush(const std::shared_ptr<Profile>& profile) const {
    return _profileManager->GetProfile() == profile && MayPush(*profile);
}

Task<> SyncManager::PushInTurn(bool leaving) {
    // One push in play at a time, so that the cloud may hold no more than one copy that this run has not heard of. One
    // asked for meanwhile follows it, except the push of a game that leaves the screen, after which no frame may come:
    // that one goes at once, and one still waiting for the disk is then dropped.
    if (leaving) {
        co_await PushOnce(true);
        co_return;
    }
    if (_pushing) {
        _again = true;
        co_return;
    }
    _pushing = true;
    const Finally pushed([&] { _pushing = false; });
    do {
        _again = false;
        co_await PushOnce(false);
    } while (_again);
}

Task<> SyncManager::PushOnce(bool leaving) {
    const std::shared_ptr<Profile> profile = _profileManager->GetProfile();
    if (!MayPush(Require(profile))) {
        co_return;
    }
    // The cloud is pushed over only once this run has heard what it holds: a run that started offline, whose load
    // failed, or whose last push went unanswered, loads first.
    const std::int64_t frame = Time::FrameCount();
    if (!_answered) {
        co_await Load();
        if (!_answered || !MayStillPush(profile)) {
            co_return;
        }
    }
    // The way of writing is chosen as the disk work starts: a push of a game that left the screen whose load answered
    // once the game was back in play goes the way of play.
    leaving = leaving && (Time::FrameCount() == frame || Application::Current().IsPaused());
    // Any push whose answer has not come may be the copy that the cloud holds, as may the one that the last load found.
    // Pauses push at once, each without waiting for the answer of the one before: with the list full, one more would
    // put one of those out of it.
    if (_pushes.IsFull(profile->UserSeed())) {
        Log::Warning("[Sync] {} pushes wait for their answers: nothing more is pushed until one comes",
                     PushRecord::Kept);
        co_return;
    }
    if (std::optional<Outgoing> copy = co_await StoreForPush(profile, leaving)) {
        co_await Send(profile, std::move(*copy));
    }
}

Task<std::optional<SyncManager::Outgoing>> SyncManager::StoreForPush(std::shared_ptr<Profile> profile, bool leaving) {
    // The disk gets all that the cloud is to get, so that the copy, when it comes back as this device's own, never
    // holds more than the profile that it meets. In play the writer threads do that while the frames go on; when the
    // game leaves the screen no frame may follow, so the main thread waits for them there.
    std::optional<std::int64_t> writer;
    if (!leaving) {
        co_await _profileManager->WhenIdle();
        if (!MayStillPush(profile)) {
            co_return std::nullopt;
        }
    }
    // Numbered before the disk takes the profile: a profile that a backup puts back from before this push has a lower
    // number, however long it was played.
    const std::int64_t number = PushRecord::Advance(*profile);
    if (!leaving) {
        writer = _profileManager->StartWriting();
    }
    const bool flushed = leaving && _profileManager->Flush();
    // The cloud numbers the copy that it takes one past the copy that it held. The profile takes that number only once
    // the cloud says that it took it: an answer that never comes, as on quit, leaves the cloud's copy the newer, and
    // the digest kept beside the profile tells the next load that the copy is this device's own. The text is taken in
    // the same turn as the writer's copy, so that the two hold the same.
    // The number is only lent to the copy: the profile is left as the writer took it, with nothing new to save.
    const bool changed = ProfileRecord::Dirty();
    Outgoing copy{.SaveID = profile->SaveID()};
    profile->SetSaveID(WrappingAdd(copy.SaveID, std::int64_t(1)));
    copy.Text = Json::Serialize(*profile);
    profile->SetSaveID(copy.SaveID);
    if (!changed) {
        ProfileRecord::Reset();
    }
    const std::int64_t played = profile->Timespend();
    const std::int64_t order = ++_pushesMade;
    const bool written = leaving ? flushed : writer && co_await _profileManager->Written(*writer);
    // A copy that the disk does not hold is not known as this device's own, and the cloud's copy wins when it comes.
    // One whose record the disk did not take stays here: the cloud's copy would win over what is played after it.
    if (written) {
        copy.Digest = Md5Hex(copy.Text);
        copy.Remembered = _pushes.Remember({copy.Digest, played, number}, profile->UserSeed());
        if (!(leaving ? _pushes.WriteNow() : co_await _pushes.Write())) {
            Log::Warning("[Sync] The record of this push did not reach the disk: the profile is not pushed");
            if (copy.Remembered) {
                _pushes.Forget(copy.Digest, false);
            }
            co_return std::nullopt;
        }
    }
    // Whatever came while the disk worked: a load, another copy in the profile's place, or a later push that has gone
    // already, whose copy holds more than this one.
    if (!leaving && (!MayStillPush(profile) || _pushesSent > order)) {
        if (copy.Remembered) {
            _pushes.Forget(copy.Digest, false);
        }
        co_return std::nullopt;
    }
    _pushesSent = order;
    co_return copy;
}

Task<> SyncManager::Send(std::shared_ptr<Profile> profile, Outgoing copy) {
    const StorageSaveResult result = co_await _remoteStorage->Save(CloudKey, copy.Text);
    const bool taken = result == StorageSaveResult::Taken;
    // A refusal says that the copy is not in the cloud. An answer that failed says nothing: the copy may be there, and
    // stays known as this device's own.
    if (!copy.Digest.empty() && result != StorageSaveResult::Unanswered) {
        _pushes.Forget(copy.Digest, taken);
    }
    _answered = _answered && taken;
    // Unless a load or another push has set the count meanwhile: a count too low only leaves the cloud's copy the
    // newer, where one too high would keep another device's copy out.
    if (taken && _profileManager->GetProfile() == profile && profile->SaveID() == copy.SaveID) {
        profile->SetSaveID(WrappingAdd(copy.SaveID, std::int64_t(1)));
        _profileManager->Save();
    }
}

SyncManager::Kin SyncManager::Judge(std::string_view content, const Profile* copy) const {
    const Profile& profile = *_profileManager->GetProfile();
    if (_pushes.IsOwn(content, copy, profile.UserSeed())) {
        return PushRecord::IsBehind(profile, {{}, copy->Timespend(), PushRecord::NumberOf(*copy)}) ? Kin::Other
                                                                                                   : Kin::Own;
    }
    if (copy == nullptr) {
        return Kin::Other;
    }
    if (copy->UserSeed() == profile.UserSeed()) {
        return _pushes.IsWhole() ? Kin::Other : Kin::Unsure;
    }
    // Another game, such as one started anew by a reset on another device: it holds nothing of what was played here.
    // It takes the place without asking only of a profile made new on this device that has not yet heard from the
    // cloud, as at a fresh install.
    return _pushes.IsFresh(profile.UserSeed()) ? Kin::Other : Kin::Another;
}

bool SyncManager::KeepUnreadable(const DataContainer& loaded) {
    constexpr const char* name = "CloudProfile.json";
    const Engine::Path folder = Persistence::FullPath();
    // Once: until a push goes over it, every load meets it again.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().filename().string().starts_with(fmt::format("{}.bad", name)) &&
            Persistence::LoadBytes(entry.path()) == loaded.Content) {
            Log::Error("[Sync] The cloud's copy of the profile, version {}, cannot be read; it is kept on this device "
                       "as {} already",
                       loaded.Version, entry.path().filename().string());
            return true;
        }
    }
    std::optional<Engine::Path> aside;
    if (Persistence::SaveBytes(name, loaded.Content)) {
        try {
            aside = Engine::Platform::Current().Files->KeepAside(Persistence::FullPath(name));
        } catch (const std::exception& exception) {
            Persistence::LogException(exception, name);
        }
    }
    if (!aside) {
        Persistence::Delete(name);
        Log::Error("[Sync] The cloud's copy of the profile, version {}, cannot be read, nor be kept on this device: "
                   "nothing is pushed over it in this run",
                   loaded.Version);
        return false;
    }
    Log::Error("[Sync] The cloud's copy of the profile, version {}, cannot be read, and is kept on this device as {} "
               "before anything is pushed over it",
               loaded.Version, aside->filename().string());
    return true;
}

void SyncManager::HoldBackFor(int version) {
    _unloaded = std::max(_unloaded.value_or(version), version);
    Log::Warning(
        "[Sync] The server holds a newer profile that this device did not push; it is loaded at the next start, "
        "and nothing is pushed over it before");
}

Task<> SyncManager::Load() {
    if (_loading || !Device::IsNetworkReachable()) {
        co_return;
    }
    _loading = true;
    _update = TimeMachine::SteadyMilliseconds();
    const Finally done([&] {
        _loading = false;
        if (const auto pending = std::exchange(_cancellation, std::nullopt)) {
            pending->Cancel();
        }
    });
    try {
        co_await Process(co_await _remoteStorage->Load(CloudKey));
    } catch (const Cancelled&) {
        throw;
    } catch (...) {
        Log::Exception();
    }
}

Task<> SyncManager::Process(DataContainer loaded) {
    const StorageResultType type = loaded.Result.ResultType;
    if (type != StorageResultType::Success) {
        Log::Warning("[Sync] Error loading profile from server: {}", Excerpt(loaded.Result.ErrorMessage));
    } else if (loaded.Version < 0 || loaded.Content.empty()) {
        Log::Warning("[Sync] No profile data saved on server!");
    }
    if (type != StorageResultType::Success && type != StorageResultType::Empty) {
        co_return;
    }
    std::shared_ptr<Profile> remote;
    if (type == StorageResultType::Success && loaded.Version >= 0 && !loaded.Content.empty()) {
        try {
            remote = Json::Deserialize<Profile>(loaded.Content);
            if (!remote) {
                Log::Error("[Sync] Unable to deserialize remote profile data!");
            }
        } catch (const Error&) {
            Log::Exception();
        }
    }
    if (!remote) {
        // What the backend holds cannot be read here, but may yet be read elsewhere: it goes over nothing, and nothing
        // goes over it unless this device keeps it.
        if (type == StorageResultType::Success && loaded.Version >= 0 && !loaded.Content.empty() &&
            !KeepUnreadable(loaded)) {
            co_return;
        }
        // The backend has answered, and holds nothing of this device's that a push could lose.
        _pushes.KeepOnly(std::nullopt, _profileManager->UserSeed());
        _unloaded.reset();
        _answered = true;
        co_return;
    }

    Log::Info("[Sync] Process profile. Remote version: {} | Local version: {}", loaded.Version,
              _profileManager->SaveID());
    const Kin kin = Judge(loaded.Content, remote.get());
    // Taken before the copy may go into the profile's place.
    const PushRecord::Push reached{Md5Hex(loaded.Content), remote->Timespend(), PushRecord::NumberOf(*remote)};
    if (_profileManager->SaveID() < loaded.Version) {
        if (_synchro) {
            // The player is still choosing; nothing is settled until they have.
            co_return;
        }
        if (kin == Kin::Unsure || kin == Kin::Another) {
            // A copy of the profile in play, newer than it, and no record to say whether this device pushed it: it may
            // be the push whose answer was lost, which the profile holds and more, or another device's play. Or a
            // copy of another game, newer by its own count, which says nothing of the play here. Only the player
            // knows, and until they choose, neither copy goes over the other.
            remote->SetSaveID(loaded.Version);
            if (_dataMigration) {
                remote = co_await _dataMigration->Migrate(std::move(remote));
            }
            if (kin == Kin::Unsure) {
                Log::Warning("[Sync] The server holds a newer copy of this profile, and this device has no record of "
                             "its pushes: the player chooses between the two");
            } else {
                Log::Warning("[Sync] The server holds a newer copy of another game than the one played on this "
                             "device: the player chooses between the two");
            }
            // The cloud keeps no time for its copy, and the profile's own is when the game was installed.
            Synchronize("Cloud", std::to_string(loaded.Version), std::move(remote), std::nullopt);
            co_return;
        }
        if (kin == Kin::Own) {
            // This device's own push, whose answer never came: the profile holds all of it, and what was played since.
            _profileManager->GetProfile()->SetSaveID(loaded.Version);
            Log::Info("[Sync] Remote profile is this device's last push; kept local profile");
        } else if (!_ready) {
            remote->SetSaveID(loaded.Version);
            // A copy that an earlier release pushed is brought up to date, as a profile read from the disk is.
            if (_dataMigration) {
                remote = co_await _dataMigration->Migrate(std::move(remote));
            }
            Replace(std::move(remote));
            Log::Info("[Sync] Replaced local profile with remote");
        } else {
            // The game is not pulled from under the player: the next start takes the copy.
            HoldBackFor(loaded.Version);
            co_return;
        }
    }
    _pushes.KeepOnly(kin == Kin::Own ? std::optional(reached) : std::nullopt, _profileManager->UserSeed());
    _unloaded.reset();
    _answered = true;
    Log::Info("[Sync] Profiles are up to date. Remote version: {} | Local version: {}", loaded.Version,
              _profileManager->SaveID());
}

void SyncManager::Replace(std::shared_ptr<Profile> remote) {
    const std::shared_ptr<Profile> replaced = _profileManager->GetProfile();
    PushRecord::KeepNumberAbove(*replaced, *remote);
    _profileManager->Initialize(remote);
    for (const Ref<IProfileReplacement>& replacement : _replacements) {
        Guarded([&] { replacement->OnReplaced(*replaced, *remote); });
    }
}

Task<DataContainer> SyncManager::Peek() {
    DataContainer loaded = co_await _remoteStorage->Load(CloudKey);
    std::shared_ptr<Profile> copy;
    if (loaded.Result.ResultType == StorageResultType::Success && !loaded.Content.empty()) {
        try {
            copy = Json::Deserialize<Profile>(loaded.Content);
        } catch (const Error&) {
            Log::Exception();
        }
    }
    if (loaded.Result.ResultType == StorageResultType::Success && loaded.Version > _profileManager->SaveID() &&
        Judge(loaded.Content, copy.get()) != Kin::Own) {
        HoldBackFor(loaded.Version);
    }
    co_return loaded;
}

Task<bool> SyncManager::Delete() {
    Log::Info("[Sync] Delete Request for user ID: {} ({})", _profileManager->UserID(), Device::VendorID());
    return _remoteStorage->Delete();
}

void SyncManager::Synchronize(std::optional<std::string> service, std::optional<std::string> syncID,
                              std::shared_ptr<Profile> serverProfile, std::optional<std::int64_t> timestamp) {
    Guarded([&] {
        Require(serverProfile);
        _synchro = {std::move(syncID), std::move(service), _profileManager->GetProfile(), serverProfile, timestamp};
        if (_inPlay) {
            AskForChoice();
        }
    });
}

void SyncManager::SynchronizeDevice() {
    if (const auto synchro = std::exchange(_synchro, std::nullopt)) {
        synchro->DeviceProfile->SetSaveID(synchro->ServerProfile->SaveID());
        // What was paid for on the device that pushed the cloud's copy comes along, as it does the other way.
        for (const Ref<IProfileReplacement>& replacement : _replacements) {
            Guarded([&] { replacement->OnKept(*synchro->ServerProfile, *synchro->DeviceProfile); });
        }
        // The choice is kept on the disk before the cloud hears of it, so that a kill in between does not undo it.
        _profileManager->Save();
        KeepDevice().Forget();
    }
}

Task<> SyncManager::KeepDevice() {
    co_await Load();
    // The cloud then holds the copy that the player kept.
    if (_answered) {
        ForcePush();
    }
}

void SyncManager::SynchronizeServer() {
    const auto synchro = std::exchange(_synchro, std::nullopt);
    if (!synchro) {
        return;
    }
    if (synchro->DeviceProfile->UserID() != synchro->ServerProfile->UserID()) {
        _analytics->SetProperty("inactive", "$$set");
    }
    // What was paid for on this device comes along, as when a load replaces the profile.
    Replace(synchro->ServerProfile);
    _profileManager->Save();
    _dispatcher->Dispatch(ApplicationEventSignal::RESTART);
    Load().Forget();
}

std::map<std::string, std::string> SyncManager::GatherSocialIDs() const {
    std::map<std::string, std::string> ids;
    for (const auto& social : _profileManager->Find<ISocialProfile>()) {
        if (social->IsSupported(Device::Platform()) && !social->SocialID().empty()) {
            ids[social->SocialNetwork() + "ID"] = social->SocialID();
        }
    }
    return ids;
}

} // namespace Core::Sync
