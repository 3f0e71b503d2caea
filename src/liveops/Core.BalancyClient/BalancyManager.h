/*
 * Joins remote configuration and remote storage in one class over a shared backend reference. The
 * loader tells whether it is active, while the user ID, the parameters and the stored data come
 * from the backend.
 */
#pragma once

#include "interfaces/Core.Interface.RemoteConfig/IRemoteConfigRepository.h"
#include "interfaces/Core.Interface.RemoteStorage/IRemoteStorage.h"
#include "liveops/Core.BalancyClient/BalancyLoader.h"

namespace Core::BalancyClient {

/// The game's one gateway to the backend's data.
class BalancyManager final : public Object, public IRemoteConfigProvider, public IRemoteStorage {
public:
    void Inject(Injector& in) override;

    // Asks the loader at each call and keeps no flag of its own.
    bool IsActive() const { return _loader->IsInitialized(); }

    std::optional<std::string> TryGetParameter(std::string_view key) const override;

    Task<StorageSaveResult> Save(std::string key, std::string content) override;
    Task<DataContainer> Load(std::string key) override;
    Task<bool> Delete() override;
    std::string UserID() const override { return _backend->UserID(); }

private:
    Ref<BalancyLoader> _loader;
    Ref<LiveOps::ILiveOpsBackend> _backend;
};

} // namespace Core::BalancyClient
