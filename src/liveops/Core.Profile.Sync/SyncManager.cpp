#include "liveops/Core.Profile.Sync/SyncManager.h"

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

/// A run holds at most the copy that its load gave back and the pushes that wait for their answers, which stop once
/// they would fill the list; the bound also keeps a damaged file from growing it.
constexpr std::size_t KeptPushes = 16;
/// Bytes: several times what a record of that many digests takes.
constexpr std::uintmax_t LargestPushRecord = 4096;

/// As `Md5Hex` gives it.
bool IsDigest(std::string_view text) {
    return text.size() == 32 &&
           std::ranges::all_of(text, [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

/// What the device keeps of its pushes. It is no part of the profile, whose stored form stays as the cloud has it.
struct PushRecord {
    /// Of the text pushed last. It only tells the device's own copy from another's: the cloud is the player's own.
    std::string Digest;
    /// Of the texts pushed before it that the cloud may hold, oldest first.
    std::vector<std::string> Earlier;
    /// The `UserSeed` of the profile that was pushed. The digests mean nothing to any other profile.
    std::string Owner;

    void Describe(Fields& field) {
        field("Digest", Digest);
        field("Earlier", Earlier);
        field("Owner", Owner);
    }
};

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
    LoadPushes();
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

void SyncManager::ForcePush() {
    PushAtOnce(false);
}

void SyncManager::PushOnLeaving() {
    PushAtOnce(true);
}

void SyncManager::PushAtOnce(bool leaving) {
    // Before the first load, a push could only make a fresh profile look as new as the cloud's.
    if (_started) {
        _update.reset();
        PushOrHoldOff(leaving);
    }
}

void SyncManager::Push() {
    PushOrHoldOff(false);
}

void SyncManager::PushOrHoldOff(bool leaving) {
    if (Require(_profileManager->GetProfile()).Removed) {
        return;
    }
    const std::int64_t elapsed = _update ? TimeMachine::SteadyMilliseconds() - *_update : 0;
    if (!_update || elapsed > TIMEOUT) {
        Save(leaving).Forget();
    } else if (!_cancellation) {
        PushLater(TIMEOUT - elapsed).Forget();
    }
}

Task<> SyncManager::PushLater(std::int64_t milliseconds) {
    co_await Delay(double(milliseconds) / TimeMachine::SECOND_IN_MS, _cancellation.emplace().Token());
    _cancellation.reset();
    Save(false).Forget();
}

bool SyncManager::MayPush(const Profile& profile) const {
    return !_loading && !_synchro && !profile.Removed && Device::IsNetworkReachable() &&
           !(_unloaded && *_unloaded > profile.SaveID());
}

Task<> SyncManager::Save(bool leaving) {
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
    if (_loading || Require(profile).Removed || !Device::IsNetworkReachable()) {
        co_return;
    }
    // Until the player has chosen between the two profiles, neither goes over the other.
    if (_synchro) {
        co_return;
    }
    if (_unloaded && *_unloaded > profile->SaveID()) {
        Log::Warning(
            "[Sync] The server holds a newer profile from another device: nothing is pushed until it is loaded");
        co_return;
    }
    // The cloud is pushed over only once this run has heard what it holds: a run that started offline, whose load
    // failed, or whose last push went unanswered, loads first.
    if (!_answered) {
        co_await Load();
        if (!_answered || _profileManager->GetProfile() != profile || profile->Removed) {
            co_return;
        }
    }
    // Any push whose answer has not come may be the copy that the cloud holds, as may the one that the last load found.
    // Pauses push at once, each without waiting for the answer of the one before: with the list full, one more would
    // put one of those out of it.
    if (_owner == profile->UserSeed() && _pushed.size() >= KeptPushes) {
        Log::Warning("[Sync] {} pushes wait for their answers: nothing more is pushed until one comes", _pushed.size());
        co_return;
    }
    // The disk gets all that the cloud is to get, so that the copy, when it comes back as this device's own, never
    // holds more than the profile that it meets. In play the writer threads do that while the frames go on; when the
    // game leaves the screen no frame may follow, so the main thread waits for them there.
    std::optional<std::int64_t> writer;
    if (!leaving) {
        co_await _profileManager->WhenIdle();
        if (_profileManager->GetProfile() != profile || !MayPush(*profile)) {
            co_return;
        }
        writer = _profileManager->StartWriting();
    }
    const bool flushed = leaving && _profileManager->Flush();
    // The cloud numbers the copy that it takes one past the copy that it held. The profile takes that number only once
    // the cloud says that it took it: an answer that never comes, as on quit, leaves the cloud's copy the newer, and
    // the digest kept beside the profile tells the next load that the copy is this device's own. The text is taken in
    // the same turn as the writer's copy, so that the two hold the same.
    const std::int64_t saveID = profile->SaveID();
    profile->SetSaveID(WrappingAdd(saveID, std::int64_t(1)));
    const std::string json = Json::Serialize(*profile);
    profile->SetSaveID(saveID);
    const std::int64_t order = ++_pushesMade;
    const bool written = leaving ? flushed : writer && co_await _profileManager->Written(*writer);
    // A copy that the disk does not hold is not known as this device's own, and the cloud's copy wins when it comes.
    const std::string digest = written ? Md5Hex(json) : std::string();
    const bool remembered = written && RememberPush(digest);
    if (written) {
        if (leaving) {
            _pushesWriter->WriteNow(PushesText());
        } else {
            co_await _pushesWriter->Write(PushesText());
        }
    }
    // Whatever came while the disk worked: a load, another copy in the profile's place, or a later push that has gone
    // already, whose copy holds more than this one.
    if (!leaving && (_profileManager->GetProfile() != profile || !MayPush(*profile) || _pushesSent > order)) {
        if (remembered) {
            ForgetPushes(digest, false);
        }
        co_return;
    }
    _pushesSent = order;

    const StorageSaveResult result = co_await _remoteStorage->Save(CloudKey, json);
    const bool taken = result == StorageSaveResult::Taken;
    // A refusal says that the copy is not in the cloud. An answer that failed says nothing: the copy may be there, and
    // stays known as this device's own.
    if (written && result != StorageSaveResult::Unanswered) {
        ForgetPushes(digest, taken);
    }
    _answered = _answered && taken;
    // Unless a load or another push has set the count meanwhile: a count too low only leaves the cloud's copy the
    // newer, where one too high would keep another device's copy out.
    if (taken && _profileManager->GetProfile() == profile && profile->SaveID() == saveID) {
        profile->SetSaveID(WrappingAdd(saveID, std::int64_t(1)));
        _profileManager->Save();
    }
}

void SyncManager::LoadPushes() {
    // Such a file is never read: it would only hold the start up, and be written again at every push. Whatever else
    // stands in the file's place, such as a folder, the read itself sets aside.
    const bool present = Persistence::Exists(PUSHED_FILE);
    std::error_code error;
    if (const std::uintmax_t size = std::filesystem::file_size(Persistence::FullPath(PUSHED_FILE), error);
        !error && Persistence::Exists(PUSHED_FILE) && size > LargestPushRecord) {
        Persistence::KeepAside(PUSHED_FILE, fmt::format("It holds {} bytes, more than {}.", size, LargestPushRecord),
                               "nothing of it could be used");
        return;
    }

    Json::Result<PushRecord> read = Persistence::LoadStored<PushRecord>(PUSHED_FILE, Persistence::Load(PUSHED_FILE));
    // A blank file, or one that had to be set aside, says nothing of what this device pushed.
    bool whole = present && read && Persistence::Exists(PUSHED_FILE);
    PushRecord stored = read ? std::move(*read) : PushRecord();
    std::vector<std::string> pushed = std::move(stored.Earlier);
    if (!stored.Digest.empty()) {
        pushed.push_back(std::move(stored.Digest));
    }
    const std::size_t listed = pushed.size();
    // One that is no digest never matches a copy; the oldest beyond the bound are the ones that a push forgets first.
    const std::size_t malformed = std::erase_if(pushed, [](const std::string& digest) { return !IsDigest(digest); });
    const std::size_t surplus = pushed.size() > KeptPushes ? pushed.size() - KeptPushes : 0;
    pushed.erase(pushed.begin(), pushed.begin() + std::ptrdiff_t(surplus));
    if (pushed.size() != listed && Persistence::Exists(PUSHED_FILE)) {
        const std::string reason =
            malformed > 0 ? fmt::format("{} of its {} digests are not 32 hexadecimal digits.", malformed, listed)
                          : fmt::format("It lists {} digests, more than {}.", listed, KeptPushes);
        whole = false;
        Persistence::KeepAside(PUSHED_FILE, reason,
                               pushed.size() == 1 ? std::string("its one usable digest is kept")
                                                  : fmt::format("its last {} usable digests are kept", pushed.size()));
    }
    // A new game, whatever made it, knows none of the copies that the profile before it pushed. A record written before
    // the digests named their profile is kept: a copy that it lists is still taken as this device's own only if the
    // copy carries the seed of the profile now played (see `IsOwnPush`).
    if (stored.Owner == _profileManager->UserSeed() || stored.Owner.empty()) {
        _owner = _profileManager->UserSeed();
        _pushed = std::move(pushed);
        _recordRead = whole;
    }
}

bool SyncManager::RememberPush(const std::string& digest) {
    if (const std::string& seed = _profileManager->UserSeed(); _owner != seed) {
        _pushed.clear();
        _owner = seed;
    }
    const bool known = std::ranges::find(_pushed, digest) != _pushed.end();
    std::erase(_pushed, digest);
    _pushed.push_back(digest);
    if (_pushed.size() > KeptPushes) {
        _pushed.erase(_pushed.begin(), _pushed.end() - std::ptrdiff_t(KeptPushes));
    }
    return !known;
}

void SyncManager::ForgetPushes(const std::string& digest, bool taken) {
    // A refused copy is not in the cloud. A taken one is the cloud's, so that those pushed before it are gone from it;
    // those pushed after it, whose answers are still to come, may yet be taken.
    const auto found = std::ranges::find(_pushed, digest);
    if (found == _pushed.end() || (taken && found == _pushed.begin())) {
        return;
    }
    if (taken) {
        _pushed.erase(_pushed.begin(), found);
    } else {
        _pushed.erase(found);
    }
    _pushesWriter->Write(PushesText()).Forget();
}

void SyncManager::KeepOnly(std::optional<std::string> digest) {
    std::vector<std::string> kept;
    if (digest) {
        kept.push_back(std::move(*digest));
    }
    if (kept != _pushed || _owner != _profileManager->UserSeed() || !_recordRead) {
        _pushed = std::move(kept);
        _owner = _profileManager->UserSeed();
        _recordRead = true;
        _pushesWriter->Write(PushesText()).Forget();
    }
}

std::string SyncManager::PushesText() const {
    PushRecord record{.Owner = _owner};
    if (!_pushed.empty()) {
        record.Digest = _pushed.back();
        record.Earlier.assign(_pushed.begin(), _pushed.end() - 1);
    }
    return Json::Serialize(record);
}

bool SyncManager::IsOwnPush(std::string_view content, const Profile* copy) const {
    // The digest says that this device pushed the copy; the copy's seed, that the profile now played grew out of it. A
    // new game in place of that profile, made by whichever release, has a seed of its own.
    const std::string& seed = _profileManager->UserSeed();
    return copy != nullptr && copy->UserSeed() == seed && _owner == seed &&
           std::ranges::find(_pushed, Md5Hex(content)) != _pushed.end();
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
        // The backend has answered, and holds nothing of this device's that a push could lose.
        KeepOnly(std::nullopt);
        _unloaded.reset();
        _answered = true;
        co_return;
    }

    Log::Info("[Sync] Process profile. Remote version: {} | Local version: {}", loaded.Version,
              _profileManager->SaveID());
    const bool own = IsOwnPush(loaded.Content, remote.get());
    if (_profileManager->SaveID() < loaded.Version) {
        if (_synchro) {
            // The player is still choosing; nothing is settled until they have.
            co_return;
        }
        if (!own && !_recordRead && remote->UserSeed() == _profileManager->UserSeed()) {
            // A copy of the profile in play, newer than it, and no record to say whether this device pushed it: it may
            // be the push whose answer was lost, which the profile holds and more, or another device's play. Only the
            // player knows, and until they choose, neither copy goes over the other.
            remote->SetSaveID(loaded.Version);
            if (_dataMigration) {
                remote = co_await _dataMigration->Migrate(std::move(remote));
            }
            Log::Warning("[Sync] The server holds a newer copy of this profile, and this device has no record of its "
                         "pushes: the player chooses between the two");
            // The cloud keeps no time for its copy, and the profile's own is when the game was installed.
            Synchronize("Cloud", std::to_string(loaded.Version), std::move(remote), std::nullopt);
            co_return;
        }
        if (own) {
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
            _unloaded = std::max(_unloaded.value_or(loaded.Version), loaded.Version);
            Log::Warning("[Sync] The server holds a newer profile that this device did not push; it is loaded at the "
                         "next start");
            co_return;
        }
    }
    KeepOnly(own ? std::optional(Md5Hex(loaded.Content)) : std::nullopt);
    _unloaded.reset();
    _answered = true;
    Log::Info("[Sync] Profiles are up to date. Remote version: {} | Local version: {}", loaded.Version,
              _profileManager->SaveID());
}

void SyncManager::Replace(std::shared_ptr<Profile> remote) {
    const std::shared_ptr<Profile> replaced = _profileManager->GetProfile();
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
        !IsOwnPush(loaded.Content, copy.get())) {
        _unloaded = std::max(_unloaded.value_or(loaded.Version), loaded.Version);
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
