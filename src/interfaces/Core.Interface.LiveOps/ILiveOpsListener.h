#pragma once

#include <string_view>

namespace Core::LiveOps {

/// Hears what happens on the backend. Offers, events and the rest come by their names.
class ILiveOpsListener {
public:
    using Name = std::string_view;

    virtual ~ILiveOpsListener() = default;

    virtual void OnSystemProfileConflict() = 0;
    virtual void OnOfferActivated(Name offer, float price, int discount) = 0;
    virtual void OnOfferGroupActivated(Name group) = 0;
    virtual void OnOfferDeactivated(Name offer, bool wasPurchased) = 0;
    virtual void OnOfferGroupDeactivated(Name group, bool wasPurchased) = 0;
    virtual void OnEventActivated(Name event) = 0;
    virtual void OnEventDeactivated(Name event) = 0;
    virtual void OnOfferPurchased(Name offer) = 0;
    virtual void OnOfferGroupPurchased(Name group, Name storeItem) = 0;
    virtual void OnOfferPurchaseFailed(Name offer, std::string_view error) = 0;
    virtual void OnStoreItemPurchaseFailed(Name storeItem, std::string_view error) = 0;
    virtual void OnSegmentUpdated(Name segment, bool isIn) = 0;
    virtual void OnUserProfilesLoaded() = 0;
    /// The store can be read from now on.
    virtual void OnGameObjectsInitialized() = 0;
    virtual void OnAbTestStarted(Name test, Name variant) = 0;
    virtual void OnAbTestEnded(Name test) = 0;
};

} // namespace Core::LiveOps
