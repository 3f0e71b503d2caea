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

/// Enough for the pushes of many runs whose answers were lost, and small beside the profile.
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

    void Describe(Fields& field) {
        field("Digest", Digest);
        field("Earlier", Earlier);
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
}

void SyncManager::Subscribe(Handlers& on) {
    on(SocialEvent::LOGIN, &SyncManager::ForcePush);
    on(SocialEvent::LOGOUT, &SyncManager::ForcePush);
    on(ApplicationEventSignal::QUIT, &SyncManager::ForcePush);
    on(ApplicationEventSignal::PAUSE, &SyncManager::ForcePush);
}

Task<bool> SyncManager::Setup() {
    _pushed = LoadPushes();
    _update = TimeMachine::SteadyMilliseconds() + TIMEOUT;
    _started = true;
    Observe().Forget();
    co_await Load();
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
    // Before the first load, a push could only make a fresh profile look as new as the cloud's.
    if (_started) {
        _update.reset();
        Push();
    }
}

void SyncManager::Push() {
    if (Require(_profileManager->GetProfile()).Removed) {
        return;
    }
    const std::int64_t elapsed = _update ? TimeMachine::SteadyMilliseconds() - *_update : 0;
    if (!_update || elapsed > TIMEOUT) {
        Save().Forget();
    } else if (!_cancellation) {
        PushLater(TIMEOUT - elapsed).Forget();
    }
}

Task<> SyncManager::PushLater(std::int64_t milliseconds) {
    co_await Delay(double(milliseconds) / TimeMachine::SECOND_IN_MS, _cancellation.emplace().Token());
    _cancellation.reset();
    Save().Forget();
}

Task<> SyncManager::Save() {
    const std::shared_ptr<Profile> profile = _profileManager->GetProfile();
    if (_loading || Require(profile).Removed || !Device::IsNetworkReachable()) {
        co_return;
    }
    if (_unloaded && *_unloaded > profile->SaveID()) {
        Log::Warning(
            "[Sync] The server holds a newer profile from another device: nothing is pushed until it is loaded");
        co_return;
    }
    // The disk gets all that the cloud is to get, so that the copy, when it comes back as this device's own, never
    // holds more than the profile that it meets.
    const bool written = _profileManager->Flush();
    // The cloud numbers the copy that it takes one past the copy that it held. The profile takes that number only once
    // the cloud says that it took it: an answer that never comes, as on quit, leaves the cloud's copy the newer, and
    // the digest kept beside the profile tells the next load that the copy is this device's own.
    const std::int64_t saveID = profile->SaveID();
    profile->SetSaveID(WrappingAdd(saveID, std::int64_t(1)));
    const std::string json = Json::Serialize(*profile);
    profile->SetSaveID(saveID);
    // A copy that the disk does not hold is not known as this device's own, and the cloud's copy wins when it comes.
    const std::string digest = written ? Md5Hex(json) : std::string();
    if (written) {
        RememberPush(digest);
    }

    const bool taken = co_await _remoteStorage->Save(CloudKey, json);
    if (written) {
        ForgetPushes(digest, taken);
    }
    // Unless a load or another push has set the count meanwhile: a count too low only leaves the cloud's copy the
    // newer, where one too high would keep another device's copy out.
    if (taken && _profileManager->GetProfile() == profile && profile->SaveID() == saveID) {
        profile->SetSaveID(WrappingAdd(saveID, std::int64_t(1)));
        _profileManager->Save();
    }
}

std::vector<std::string> SyncManager::LoadPushes() {
    const Path file = Persistence::FullPath(PUSHED_FILE);
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::symlink_status(file, error);
    if (status.type() == std::filesystem::file_type::not_found) {
        return {};
    }
    constexpr std::string_view nothing = "nothing of it could be used";
    if (!std::filesystem::is_regular_file(status)) {
        Persistence::KeepAside(PUSHED_FILE, "It is not a file.", nothing);
        return {};
    }
    // Such a file is never read: it would only hold the start up, and be written again at every push.
    if (const std::uintmax_t size = std::filesystem::file_size(file, error); !error && size > LargestPushRecord) {
        Persistence::KeepAside(PUSHED_FILE, fmt::format("It holds {} bytes, more than {}.", size, LargestPushRecord),
                               nothing);
        return {};
    }

    PushRecord stored =
        Persistence::LoadStored<PushRecord>(PUSHED_FILE, Persistence::Load(PUSHED_FILE)).value_or(PushRecord());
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
        Persistence::KeepAside(PUSHED_FILE, reason,
                               pushed.size() == 1 ? std::string("its one usable digest is kept")
                                                  : fmt::format("its last {} usable digests are kept", pushed.size()));
    }
    return pushed;
}

void SyncManager::RememberPush(const std::string& digest) {
    if (!_pushed.empty() && _pushed.back() == digest) {
        return;
    }
    std::erase(_pushed, digest);
    _pushed.push_back(digest);
    if (_pushed.size() > KeptPushes) {
        _pushed.erase(_pushed.begin(), _pushed.end() - std::ptrdiff_t(KeptPushes));
    }
    StorePushes();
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
    StorePushes();
}

void SyncManager::StorePushes() const {
    PushRecord record;
    if (!_pushed.empty()) {
        record.Digest = _pushed.back();
        record.Earlier.assign(_pushed.begin(), _pushed.end() - 1);
    }
    Persistence::Save(PUSHED_FILE, Json::Serialize(record));
}

bool SyncManager::IsOwnPush(std::string_view content) const {
    return std::ranges::find(_pushed, Md5Hex(content)) != _pushed.end();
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
    if (loaded.Result.ResultType != StorageResultType::Success) {
        Log::Warning("[Sync] Error loading profile from server: {}", Excerpt(loaded.Result.ErrorMessage));
        co_return;
    }
    if (loaded.Version < 0 || loaded.Content.empty()) {
        Log::Warning("[Sync] No profile data saved on server!");
        co_return;
    }
    auto remote = Json::Deserialize<Profile>(loaded.Content);
    if (!remote) {
        Log::Error("[Sync] Unable to deserialize remote profile data!");
        co_return;
    }

    Log::Info("[Sync] Process profile. Remote version: {} | Local version: {}", loaded.Version,
              _profileManager->SaveID());
    if (_profileManager->SaveID() < loaded.Version) {
        // This device's own push, whose answer never came: the profile holds all of it, and what was played since.
        // One that the disk lost, or a profile made anew, has played less, and takes the copy.
        if (IsOwnPush(loaded.Content) && _profileManager->Timespend() >= remote->Timespend()) {
            _profileManager->GetProfile()->SetSaveID(loaded.Version);
            Log::Info("[Sync] Remote profile is this device's last push; kept local profile");
        } else {
            remote->SetSaveID(loaded.Version);
            // A copy that an earlier release pushed is brought up to date, as a profile read from the disk is.
            if (_dataMigration) {
                remote = co_await _dataMigration->Migrate(std::move(remote));
            }
            _profileManager->Initialize(remote);
            Log::Info("[Sync] Replaced local profile with remote");
        }
    }
    _unloaded.reset();
    Log::Info("[Sync] Profiles are up to date. Remote version: {} | Local version: {}", loaded.Version,
              _profileManager->SaveID());
}

Task<DataContainer> SyncManager::Peek() {
    DataContainer loaded = co_await _remoteStorage->Load(CloudKey);
    if (loaded.Result.ResultType == StorageResultType::Success && loaded.Version > _profileManager->SaveID() &&
        !IsOwnPush(loaded.Content)) {
        _unloaded = std::max(_unloaded.value_or(loaded.Version), loaded.Version);
    }
    co_return loaded;
}

Task<> SyncManager::Delete() {
    Log::Info("[Sync] Delete Request for user ID: {} ({})", _profileManager->UserID(), Device::VendorID());
    return _remoteStorage->Delete();
}

void SyncManager::Synchronize(std::optional<std::string> service, std::optional<std::string> syncID,
                              std::shared_ptr<Profile> serverProfile, std::optional<std::int64_t> timestamp) {
    Guarded([&] {
        Require(serverProfile);
        _synchro = {std::move(syncID), std::move(service), _profileManager->GetProfile(), serverProfile, timestamp};
        _actionQueue->Execute(ProfileSyncQueueActionPriorities::Synchronize, std::make_shared<SynchroQueueAction>());
    });
}

void SyncManager::SynchronizeDevice() {
    if (const auto synchro = std::exchange(_synchro, std::nullopt)) {
        synchro->DeviceProfile->SetSaveID(synchro->ServerProfile->SaveID());
        Load().Forget();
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
    _profileManager->Initialize(synchro->ServerProfile);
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
