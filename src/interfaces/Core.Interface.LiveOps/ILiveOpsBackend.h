#pragma once

#include "interfaces/Core.Interface.LiveOps/ILiveOpsListener.h"
#include "interfaces/Core.Interface.LiveOps/LiveOpsData.h"

namespace Core::LiveOps {

BOOST_DEFINE_ENUM_CLASS(BackendEnvironment, Development, Staging, Production)

struct BackendOptions {
    std::string ProjectID;
    std::string PublicKey;
    BackendEnvironment Environment = BackendEnvironment::Production;
};

struct CloudRecord {
    /// The number of saves that the backend has accepted for it.
    int Version = 0;
    std::string Text;
};

struct CloudAnswer {
    /// None on success.
    std::optional<std::string> Error;
    /// The backend answered that it stores nothing over a version that it holds from another client. With any other
    /// error, a save may have taken effect or not.
    bool Refused = false;
    /// From a load that found one.
    std::optional<CloudRecord> Record;
};

/// The live-operations service: remote values, a store, and the player's storage in the cloud.
class ILiveOpsBackend {
public:
    virtual ~ILiveOpsBackend() = default;

    /// There is one at a time.
    virtual void SetListener(Ref<ILiveOpsListener> listener) = 0;
    /// Whether it has started.
    virtual Task<bool> Start(BackendOptions options) = 0;
    virtual void ResolveConflictWithCloud() = 0;

    /// Empty unless it has started.
    virtual const LiveOpsData& Data() const = 0;
    virtual std::string UserID() const = 0;

    /// Refused over a version that this client has neither loaded nor written. It takes effect inside the call, so
    /// that one made on quit is not lost.
    virtual Task<CloudAnswer> Save(std::string collection, std::string key, std::string text) = 0;
    virtual Task<CloudAnswer> Load(std::string collection, std::string key) = 0;
    virtual Task<CloudAnswer> Delete(std::string collection) = 0;
};

} // namespace Core::LiveOps
