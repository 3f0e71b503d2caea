#pragma once

#include "foundation/Core.Common/Common.h"

namespace Core {

/// `Empty` is a load that was answered and found nothing stored under the key.
enum class StorageResultType { Undefined, Success, Error, Empty };

struct StorageResult {
    StorageResultType ResultType = StorageResultType::Undefined;
    std::string ErrorMessage;
};

/// What became of a save. `Unanswered` may have been stored or not: the answer failed, or never came.
BOOST_DEFINE_ENUM_CLASS(StorageSaveResult, Taken, Refused, Unanswered)

/// What a load from the cloud gives.
struct DataContainer {
    /// -1 when nothing was loaded.
    int Version = -1;
    std::string Content;
    StorageResult Result;
};

/// The player's texts in the cloud, by key. What the service refuses is logged, and never thrown.
class IRemoteStorage {
public:
    virtual ~IRemoteStorage() = default;

    virtual Task<StorageSaveResult> Save(std::string key, std::string content) = 0;
    virtual Task<DataContainer> Load(std::string key) = 0;
    /// Every key. Gives whether the service answered that they are gone.
    virtual Task<bool> Delete() = 0;
    /// The service's own id of the player.
    virtual std::string UserID() const = 0;
};

} // namespace Core
