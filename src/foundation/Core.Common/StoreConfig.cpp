/*
 * Chooses a store address by the running platform, in three steps that build on each other: the
 * platform's own entry, that entry or the general one, and the review entry or the second result.
 */
#include "foundation/Core.Common/StoreConfig.h"

#include "foundation/Core.Common/Device.h"

namespace Core {

void StoreConfig::Describe(Fields& field) {
    field("_store", _store);
    field("_appStore", _appStore);
    field("_playMarket", _playMarket);
    field("_amazon", _amazon);
    field("_uwp", _uwp);
    field("_uwpReview", _uwpReview);
}

const std::string& StoreConfig::GetStore() const {
    if (Device::Android()) {
        return _playMarket;
    }
    if (Device::Amazon()) {
        return _amazon;
    }
    if (Device::Ios()) {
        return _appStore;
    }
    // Where no platform matches, the general entry is itself the answer.
    return Device::WindowsUniversal() ? _uwp : _store;
}

const std::string& StoreConfig::GetStoreURL() const {
    return GetStore().empty() ? _store : GetStore();
}

const std::string& StoreConfig::GetReviewURL() const {
    // The review entry counts on universal Windows alone; elsewhere, or when it is empty, reviews
    // go to the store page.
    return Device::WindowsUniversal() && !_uwpReview.empty() ? _uwpReview : GetStoreURL();
}

} // namespace Core
