/*
 * Declares the listener that the loader hands to the backend before starting it, so that reports
 * made during the start can reach it too. The bank loader is optional, the backend is not.
 */
#pragma once

#include "interfaces/Core.Interface.LiveOps/IBankLoader.h"
#include "interfaces/Core.Interface.LiveOps/ILiveOpsBackend.h"

namespace Core::BalancyClient {

/// Logs what the backend reports, and acts on two of its reports.
class BalancyEventsReceiver final : public Object, public LiveOps::ILiveOpsListener {
public:
    void Inject(Injector& in) override;

    // Also asks the backend to resolve the conflict with the cloud.
    void OnSystemProfileConflict() override;
    void OnOfferActivated(Name offer, float price, int discount) override;
    void OnOfferGroupActivated(Name group) override;
    void OnOfferDeactivated(Name offer, bool wasPurchased) override;
    void OnOfferGroupDeactivated(Name group, bool wasPurchased) override;
    void OnEventActivated(Name event) override;
    void OnEventDeactivated(Name event) override;
    void OnOfferPurchased(Name offer) override;
    void OnOfferGroupPurchased(Name group, Name storeItem) override;
    void OnOfferPurchaseFailed(Name offer, std::string_view error) override;
    void OnStoreItemPurchaseFailed(Name storeItem, std::string_view error) override;
    void OnSegmentUpdated(Name segment, bool isIn) override;
    void OnUserProfilesLoaded() override;
    // Also requests the store products, if there is a bank loader.
    void OnGameObjectsInitialized() override;
    void OnAbTestStarted(Name test, Name variant) override;
    void OnAbTestEnded(Name test) override;

private:
    Ref<LiveOps::ILiveOpsBackend> _backend;
    // May be null, so test it before use.
    Ref<LiveOps::IBankLoader> _bankLoader;
};

} // namespace Core::BalancyClient
