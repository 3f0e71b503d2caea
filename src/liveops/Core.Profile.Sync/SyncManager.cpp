#include "liveops/Core.Profile.Sync/SyncManager.h"

#include "foundation/Core.Common/ApplicationEventSignal.h"
#include "foundation/Core.Common/Device.h"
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
}

void SyncManager::Subscribe(Handlers& on) {
    on(SocialEvent::LOGIN, &SyncManager::ForcePush);
    on(SocialEvent::LOGOUT, &SyncManager::ForcePush);
    on(ApplicationEventSignal::QUIT, &SyncManager::ForcePush);
    on(ApplicationEventSignal::PAUSE, &SyncManager::ForcePush);
}

Task<bool> SyncManager::Setup() {
    _update = TimeMachine::NowUnixMilliseconds() + TIMEOUT;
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
        _update = 0;
        Push();
    }
}

void SyncManager::Push() {
    if (Require(_profileManager->GetProfile()).Removed) {
        return;
    }
    const std::int64_t elapsed = TimeMachine::NowUnixMilliseconds() - _update;
    if (_update == 0 || elapsed > TIMEOUT) {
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
    // The profile's count of pushes must never pass the cloud's version by a push that the cloud refused. Once the
    // cloud is known, a push counts at once, so that one made on quit still counts when its answer never comes; a
    // refusal takes it back. Before that, most pushes are refused, and one counts only when it has been taken: a
    // refusal whose answer is lost to a killed game cannot make a fresh profile look as new as the cloud's.
    const bool counted = _seen;
    const std::int64_t saveID = profile->SaveID();
    profile->SetSaveID(WrappingAdd(saveID, std::int64_t(1)));
    const std::string json = Json::Serialize(*profile);
    if (!counted) {
        profile->SetSaveID(saveID);
    }
    _profileManager->Save();

    const bool taken = co_await _remoteStorage->Save(CloudKey, json);
    _seen = _seen || taken;
    if (taken == counted || _profileManager->GetProfile() != profile) {
        co_return;
    }
    profile->SetSaveID(WrappingAdd(profile->SaveID(), std::int64_t(taken ? 1 : -1)));
    _profileManager->Save();
}

Task<> SyncManager::Load() {
    if (_loading || !Device::IsNetworkReachable()) {
        co_return;
    }
    _loading = true;
    _update = TimeMachine::NowUnixMilliseconds();
    const Finally done([&] {
        _loading = false;
        if (const auto pending = std::exchange(_cancellation, std::nullopt)) {
            pending->Cancel();
        }
    });
    try {
        if (auto remote = Newer(co_await _remoteStorage->Load(CloudKey))) {
            // A copy that an earlier release pushed is brought up to date, as a profile read from the disk is.
            if (_dataMigration) {
                remote = co_await _dataMigration->Migrate(std::move(remote));
            }
            _profileManager->Initialize(remote);
            Log::Info("[Sync] Replaced local profile with remote");
        }
    } catch (const Cancelled&) {
        throw;
    } catch (...) {
        Log::Exception();
    }
}

std::shared_ptr<Profile> SyncManager::Newer(const DataContainer& loaded) {
    _seen =
        _seen || loaded.Result.ResultType == StorageResultType::Success || loaded.Result.ErrorMessage == NothingStored;
    if (loaded.Result.ResultType != StorageResultType::Success) {
        Log::Warning("[Sync] Error loading profile from server: {}", loaded.Result.ErrorMessage);
        return nullptr;
    }
    if (loaded.Version < 0 || loaded.Content.empty()) {
        Log::Warning("[Sync] No profile data saved on server!");
        return nullptr;
    }
    auto remote = Json::Deserialize<Profile>(loaded.Content);
    if (!remote) {
        Log::Error("[Sync] Unable to deserialize remote profile data!");
        return nullptr;
    }

    Log::Info("[Sync] Process profile. Remote version: {} | Local version: {}", loaded.Version,
              _profileManager->SaveID());
    if (_profileManager->SaveID() >= loaded.Version) {
        Log::Info("[Sync] Profiles are up to date. Remote version: {} | Local version: {}", loaded.Version,
                  _profileManager->SaveID());
        return nullptr;
    }
    remote->SetSaveID(loaded.Version);
    return remote;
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
