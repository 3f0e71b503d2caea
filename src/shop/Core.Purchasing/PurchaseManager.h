#pragma once

#include "app/Core.Profile/ProfileManager.h"
#include "economy/Core.Rewards/RewardManager.h"

#include "interfaces/Core.Interface.Profile/IProfileReplacement.h"
#include "shop/Core.Purchasing/ProductFetcher.h"
#include "shop/Core.Purchasing/PurchaseTracker.h"
#include "ui/Core.UI/Windows/WindowManager.h"
#include <unordered_set>

namespace Core::Purchasing {

/// Buys real-money products, one at a time. The buyer stores the reward as soon as it has its result, without waiting
/// in between: the profile is then put on the disk before the store hears that the transaction is complete. When it
/// cannot be, the delivery is refused, and the store delivers it again at the next start. A payment that the store
/// delivered, or that the profile which gives way to another holds, and that the profile in play lacks is granted
/// again into it.
class PurchaseManager final : public Object, public ISetupable, public IPaymentListener, public IProfileReplacement {
    ENGINE_TYPE(PurchaseManager, Object)

    /// Seconds that a bank's own confirmation may take.
    static constexpr int SCA_TIMEOUT = 30;
    /// In a debug build, deliveries are refused while this preference is 0.
    static constexpr std::string_view FAIL_KEY = "System.Purchase.FailPurchase";

    void Inject(Injector& in) override;
    void Subscribe(Handlers& on) override;
    SetupAttribute Attribute() const override;
    Task<bool> Setup() override;

    /// Fails while billing is unavailable, or another purchase is in flight.
    Task<PurchaseResult> Purchase(std::string source, Product product, PurchaseStatistic statistic,
                                  CancellationToken token = {});
    /// Empty while the store has not said.
    std::string GetPrice(const Product& product) const;
    /// Null for one that the store has not loaded.
    const StoreProduct* GetProduct(const std::string& productID) const;
    Task<bool> Fetch(std::vector<Product> products) { return _fetcher->Fetch(std::move(products)); }

    void OnInitialized() override;
    void OnInitializeFailed(const StoreError& error) override;
    void OnPurchaseDelivered(const StoreProduct& product) override;
    void OnPurchaseFailed(const std::string& storeID, StoreFailureReason reason, const std::string& message) override;

    void OnReplaced(Profile& replaced, Profile& replacement) override;
    void OnKept(Profile& dropped, Profile& kept) override;

private:
    struct Flight {
        PurchasePtr purchase;
        CompletionSource<PurchaseResult> completion;
    };

    Task<PurchaseResult> Run(PurchasePtr purchase, CancellationToken token);
    /// Ends the flight, if there is one, and gives its buyer the result.
    void Land(PurchaseStatus status, StoreFailureReason reason);
    /// Throws when the profile could not be saved, so that the store delivers again.
    void OnPurchaseSuccess(const PurchasePtr& purchase, const StoreProduct& product);
    /// Whether the profile holds the reward of that transaction.
    static bool Holds(Profile& profile, const std::string& productID, const std::string& transactionID);
    /// The transactions that the profile names as granted, the newest last.
    static std::vector<std::string> GrantedList(Profile& profile);
    static std::unordered_set<std::string> Granted(Profile& profile);
    /// Names those that it does not name yet, and forgets the oldest beyond the bound.
    static void AddGranted(Profile& profile, const std::vector<std::string>& transactions);
    /// Into the profile that stays, each payment that only the one that goes holds; shown at once if it is `inPlay`.
    void HandOn(Profile& replaced, Profile& replacement, bool inPlay);
    Task<> GrantWhatTheStoreDelivered();
    /// Stores the product's reward in the profile, to be shown as a purchase, and logs the payment in its history.
    void GrantAgain(Profile& profile, const Product& product, std::int64_t unixMilliseconds,
                    const std::optional<std::string>& transactionID, bool earlierRelease, std::string_view reason,
                    bool inPlay);
    Task<> ProcessPurchaseFailure(std::string storeID, StoreFailureReason reason, std::string message);
    void OnPurchaseFailure(const std::string& storeID, StoreFailureReason reason, const std::string& message);
    std::string StoreIDInFlight() const { return _settings->ConvertToStoreID(_flight->purchase->Product.ID); }
    void OnProfileLoaded() { _profileLoaded = true; }
    void OnRemoteConfigUpdate() { _settings->Refresh(_repository); }

    Ref<IPaymentService> _store;
    Ref<EventDispatcher> _dispatcher;
    Ref<ProfileManager> _profileManager;
    Ref<InventoryManager> _inventory;
    Ref<ProductFetcher> _fetcher;
    Ref<UI::WindowManager> _windowManager;
    Ref<IGameStateHolder> _stateHolder;
    Ref<PurchaseTracker> _tracker;
    Ref<PurchasingSettings> _settings;
    Ref<Rewards::RewardManager> _rewardManager;
    Ref<IRemoteConfigRepository> _repository;
    std::optional<Flight> _flight;
    /// Stops the wait of a failure that may yet turn into a success.
    CancellationSource _scaTimer;
    bool _profileLoaded = false;
    /// The store has answered the start, one way or the other.
    bool _initialized = false;
    bool _available = false;
};

} // namespace Core::Purchasing
