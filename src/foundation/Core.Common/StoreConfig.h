#pragma once

#include "engine/assets/Asset.h"
#include "foundation/Core.Common/Common.h"

namespace Core {

/// The game's page in each platform's store.
class StoreConfig final : public Asset {
    ENGINE_TYPE(StoreConfig, Asset)

    void Describe(Fields& field) override;

    /// This platform's, which may be empty.
    const std::string& GetStore() const;
    /// This platform's, or else the general one.
    const std::string& GetStoreURL() const;
    const std::string& GetReviewURL() const;

private:
    std::string _store;
    std::string _appStore;
    std::string _playMarket;
    std::string _amazon;
    std::string _uwp;
    std::string _uwpReview;
};

} // namespace Core
