#include "shop/Core.Purchasing/PurchaseManager.h"

#include "economy/Core.Rewards/RewardManager.h"
#include "economy/Core.Rewards/RewardModel.h"
#include "economy/Core.Rewards/RewardProfile.h"
#include "engine/platform/Preferences.h"
#include "foundation/Core.Common/Constants.h"
#include "foundation/Core.Common/Device.h"
#include "foundation/Core.Common/PayloadGenerator.h"
#include "foundation/Core.Common/TimeMachine.h"
#include "interfaces/Core.Interface.GameState/GameStates.h"
#include "interfaces/Core.Interface.Profile/StorageProfile.h"
#include "shop/Core.Purchasing/PaymentMatch.h"
#include "shop/Core.Purchasing/PaymentProfile.h"
#include "shop/Core.Purchasing/PurchaseEvent.h"
#include "shop/Core.Purchasing/PurchaseScreens.h"
#include "ui/Core.UI/Windows/TimeoutScreen.h"

namespace Core::Purchasing {

namespace {

/// In the profile: the transactions whose rewards it holds most recently, one a line, the newest last. The store
/// delivers one again if the game stopped before the store heard that it was taken, or if the profile could not be
/// saved; from a later save the profile may hold it all the same.
constexpr std::string_view GrantedKey = "System.Purchase.LastTransaction";
/// Far more than can be pending at once.
constexpr std::size_t GrantedKept = 16;

AppStore CurrentStore() {
    if (Device::Mobile()) {
        return Device::Ios() ? AppStore::Ios : Device::Amazon() ? AppStore::Amazon : AppStore::Android;
    }
    return Device::WindowsUniversal() ? AppStore::Windows : AppStore::Default;
}

} // namespace

void PurchaseManager::Inject(Injector& in) {
    in(_store);
    in(_dispatcher);
    in(_profileManager);
    in(_inventory);
    in(_fetcher);
    in(_windowManager);
    in(_stateHolder);
    in(_tracker);
    in(_settings);
    in(_rewardManager);
    in.Optional(_repository);
}

void PurchaseManager::Subscribe(Handlers& on) {
    on(ProfileEventSignal::LOADED, &PurchaseManager::OnProfileLoaded);
    on(RemoteConfigEvent::UPDATE, &PurchaseManager::OnRemoteConfigUpdate);
}

SetupAttribute PurchaseManager::Attribute() const {
    return {{SetupID::Billing}, {SetupID::GDPR, SetupID::Profile, SetupID::Inventory}};
}

Task<bool> PurchaseManager::Setup() {
    co_await _store->StartCoreServices(false);
    // Until the cloud has had its say, the reward of a leftover transaction would be held only in memory.
    co_await Until([this] { return _profileLoaded; });
    std::string lines;
    for (const ProductDefinition& product : _settings->Catalog()) {
        lines += fmt::format("\n{}: {}", EnumName(product.Type), product.ID);
    }
    Log::Info("[Purchase] Initialize with {} products{}", _settings->Catalog().size(), lines);
    _store->Connect(CurrentStore(), _settings->Catalog(), this);
    co_await Until([this] { return _initialized; });
    // Before the map opens, so that what is granted again is shown there.
    if (_available) {
        co_await GrantWhatTheStoreDelivered();
    }
    co_return _available;
}

void PurchaseManager::OnInitialized() {
    std::string loaded;
    for (const auto& [storeID, product] : _store->Products()) {
        loaded += "\n" + storeID;
    }
    Log::Info("[Purchase] Initialized with {} products{}", _store->Products().size(), loaded);
    std::string missing;
    for (const ProductDefinition& product : _settings->Catalog()) {
        missing += _store->Products().contains(product.ID) ? "" : "\n" + product.ID;
    }
    _initialized = true;
    _available = missing.empty();
    if (_available) {
        _fetcher->Start();
    } else {
        Log::Error("[Purchase] Unable to load products:{}", missing);
    }
    _dispatcher->Dispatch(PurchaseEvent(PurchaseEvent::READY));
}

void PurchaseManager::OnInitializeFailed(const StoreError& error) {
    Log::Error("[Purchase] Billing failed to initialize - {} {}", error.Reason, Excerpt(error.Message));
    _available = false;
    _initialized = true;
}

std::string PurchaseManager::GetPrice(const Product& product) const {
    if (CurrentStore() == AppStore::Default) {
        return NumberText(product.USD) + "$";
    }
    const StoreProduct* record = GetProduct(product.ID);
    return record ? record->PriceString : "";
}

const StoreProduct* PurchaseManager::GetProduct(const std::string& productID) const {
    return _store->Products().Find(_settings->ConvertToStoreID(productID));
}

Task<PurchaseResult> PurchaseManager::Purchase(std::string source, Product product, PurchaseStatistic statistic,
                                               CancellationToken token) {
    Log::Info("[Purchase] Initiated: {} from {}", product.ID, source);
    statistic.Screen = StateName(_stateHolder->CurrState());
    const auto purchase = std::make_shared<Purchasing::Purchase>(source, product, statistic);
    if (!Device::IsNetworkReachable()) {
        co_return {purchase, PurchaseStatus::Failure, StoreFailureReason::PurchasingUnavailable};
    }
    if (!_available) {
        throw StateError("[Purchase] Billing is not initialized! Can't perform any purchases before init");
    }
    if (_flight) {
        throw StateError(
            "[Purchase] Already in progress! Can't perform any purchases before previous purchase is complete");
    }
    try {
        co_return co_await Run(purchase, token);
    } catch (const Cancelled&) {
        // As the game quits there is nobody left to tell, and the next run takes the purchase up.
        if (IsRetired()) {
            throw;
        }
        Log::Error("[Purchase] Cancelled: {}", product.ID);
        _flight.reset();
        co_return {purchase, PurchaseStatus::Timeout};
    } catch (...) {
        Log::Error("[Purchase] Exception: {}", product.ID);
        Log::Exception();
        _flight.reset();
        co_return {purchase, PurchaseStatus::Failure};
    }
}

Task<PurchaseResult> PurchaseManager::Run(PurchasePtr purchase, CancellationToken token) {
    _flight = Flight{purchase};
    const Task<PurchaseResult> result = _flight->completion.GetTask();
    _inventory->AddPurchase(purchase);
    _dispatcher->Dispatch(PurchaseEvent(PurchaseEvent::START, purchase));

    const auto screen = std::make_shared<UI::TimeoutScreenModel>(SCA_TIMEOUT);
    screen->AwaitText = "purchase.purchasing.text";
    screen->AbortText = "purchase.purchasing.button";
    const Finally close([&] { screen->Dispose(); });
    _windowManager->Show(screen);

    const auto giveUp = CancellationSource::Linked({token, screen->TimeoutCancellationToken()});
    _store->InitiatePurchase(StoreIDInFlight());
    co_return co_await WithCancellation(result, giveUp.Token());
}

void PurchaseManager::Land(PurchaseStatus status, StoreFailureReason reason) {
    if (const std::optional<Flight> flight = std::exchange(_flight, std::nullopt)) {
        flight->completion.TrySetResult({flight->purchase, status, reason});
    }
}

void PurchaseManager::OnPurchaseDelivered(const StoreProduct& product) {
    if (Constants::Debug() && Preferences::Current().GetInt(FAIL_KEY, 1) == 0) {
        throw StateError("[Purchase] Processing disabled by ADMIN");
    }
    Log::Info("[Purchase] Process: {}", product.ID);
    if (!_available) {
        throw StateError("[Purchase] Billing is not initialized! Can't process any purchase before init");
    }
    if (Holds(*_profileManager->GetProfile(), _settings->ConvertToProductID(product.ID), product.TransactionID)) {
        Log::Info("[Purchase] Already granted: {}", product.ID);
        return;
    }
    if (_flight && StoreIDInFlight() != product.ID) {
        throw StateError("[Purchase] Store Specific ProductID mismatch! {} vs {}", StoreIDInFlight(), product.ID);
    }
    const PurchasePtr purchase =
        _flight ? _flight->purchase : _inventory->ProcessPurchase(_settings->ConvertToProductID(product.ID));
    OnPurchaseSuccess(purchase, product);
}

void PurchaseManager::OnPurchaseSuccess(const PurchasePtr& purchase, const StoreProduct& product) {
    Log::Info("[Purchase] Success: {}", purchase->Product.ID);
    _scaTimer.Cancel();
    Profile& profile = *_profileManager->GetProfile();
    profile.Get<PaymentProfile>()->AddPurchase(
        *purchase, product.TransactionID.empty() ? std::nullopt : std::optional(product.TransactionID));
    AddGranted(profile, {product.TransactionID});
    purchase->Metadata = PurchaseMetadata::Of(product);
    Land(PurchaseStatus::Success, StoreFailureReason::Unknown);
    // The buyer has stored the reward by now. Until that is on the disk, the record stays for the next delivery.
    const bool saved = _profileManager->Flush();
    if (saved) {
        _inventory->RemovePurchase(purchase);
    }
    _dispatcher->Dispatch(PurchaseEvent(PurchaseEvent::SUCCESS, purchase));
    Guarded([&] { _tracker->Track(*purchase); });
    if (!saved) {
        throw StateError("[Purchase] Profile not saved, the store delivers again: {}", purchase->Product.ID);
    }
}

std::vector<std::string> PurchaseManager::GrantedList(Profile& profile) {
    std::vector<std::string> granted = Split(profile.Get<StorageProfile>()->GetString(GrantedKey), '\n');
    std::erase(granted, "");
    return granted;
}

std::unordered_set<std::string> PurchaseManager::Granted(Profile& profile) {
    std::vector<std::string> granted = GrantedList(profile);
    return {std::make_move_iterator(granted.begin()), std::make_move_iterator(granted.end())};
}

bool PurchaseManager::Holds(Profile& profile, const std::string& productID, const std::string& transactionID) {
    const std::vector<Paylog> delivered{{.ProductID = productID, .TransactionID = transactionID}};
    const std::unordered_set<std::string> names = Granted(profile);
    return !transactionID.empty() &&
           Lacking({delivered, {}}, {profile.Get<PaymentProfile>()->Paylogs(), names}).empty();
}

void PurchaseManager::AddGranted(Profile& profile, const std::vector<std::string>& transactions) {
    std::vector<std::string> granted = GrantedList(profile);
    const std::size_t before = granted.size();
    for (const std::string& transaction : transactions) {
        if (!transaction.empty() && std::ranges::count(granted, transaction) == 0) {
            granted.push_back(transaction);
        }
    }
    if (granted.size() == before) {
        return;
    }
    if (granted.size() > GrantedKept) {
        granted.erase(granted.begin(), granted.end() - GrantedKept);
    }
    profile.Get<StorageProfile>()->Set(GrantedKey, Join(granted, "\n"));
}

// The profile that goes was played on a device of its own, and may hold payments that the one that stays lacks: the
// cloud's copy that takes the profile's place, or, when the player keeps this device's profile, the cloud's copy that
// it goes over. Which payments it lacks, the rule of `Lacking` says, as it does for the store's history, so that an
// earlier release's payment and the charge that stands for it in the other profile are one payment either way. Each
// one missing is granted again, and logged in the history of the profile that stays, so that a later replacement
// finds it there.
void PurchaseManager::OnReplaced(Profile& replaced, Profile& replacement) {
    // Shown as the map opens again on the profile that came.
    HandOn(replaced, replacement, false);
}

void PurchaseManager::OnKept(Profile& dropped, Profile& kept) {
    HandOn(dropped, kept, true);
}

void PurchaseManager::HandOn(Profile& replaced, Profile& replacement, bool inPlay) {
    std::vector<Paylog> missing;
    {
        const std::vector<Paylog>& goes = replaced.Get<PaymentProfile>()->Paylogs();
        const std::unordered_set<std::string> goesNames = Granted(replaced);
        const std::unordered_set<std::string> staysNames = Granted(replacement);
        for (const std::size_t at :
             Lacking({goes, goesNames}, {replacement.Get<PaymentProfile>()->Paylogs(), staysNames})) {
            missing.push_back(goes[at]);
        }
    }
    for (const Paylog& log : missing) {
        if (std::optional<Product> product = _settings->Config()->GetProduct(log.ProductID)) {
            product->USD = log.USD;
            GrantAgain(replacement, *product, log.Timestamp * TimeMachine::SECOND_IN_MS, log.TransactionID,
                       log.EarlierRelease == true, "since the profile that stays lacks it", inPlay);
        } else {
            Log::Error(
                "[Purchase] A purchase that the profile which stays lacks cannot be granted again: {} is unknown",
                log.ProductID);
        }
    }
    // Nor does the store's next delivery of one of them grant it twice.
    AddGranted(replacement, GrantedList(replaced));
}

// The store is the authority on money: whatever made the profile in play (damage, a reinstall, a reset, the cloud's
// copy, the player's choice), each payment that the store delivered and that the profile does not hold is granted
// again, once. A payment logged by an earlier release stands for one charge of its product that an earlier release
// made, and that nothing else accounts for.
Task<> PurchaseManager::GrantWhatTheStoreDelivered() {
    std::optional<std::vector<StorePayment>> delivered;
    try {
        delivered = co_await _store->Delivered();
    } catch (const Error&) {
        Log::Exception();
    }
    if (!delivered) {
        Log::Warning("[Purchase] The store cannot say now which payments it delivered");
        co_return;
    }
    Profile& profile = *_profileManager->GetProfile();
    PaymentProfile& payments = *profile.Get<PaymentProfile>();
    std::vector<Paylog> charges;
    bool changed = false;
    for (const StorePayment& payment : *delivered) {
        const bool earlier = !payment.Timestamp;
        charges.push_back({.ProductID = _settings->ConvertToProductID(payment.ProductID),
                           .Timestamp = payment.Timestamp.value_or(0) / TimeMachine::SECOND_IN_MS,
                           .TransactionID = payment.TransactionID,
                           .EarlierRelease = earlier});
        // A profile may have logged such a charge before its payments were marked.
        if (earlier) {
            changed = payments.MarkEarlierRelease(payment.TransactionID) || changed;
        }
    }
    const std::unordered_set<std::string> names = Granted(profile);
    for (const std::size_t at : Lacking({charges, {}}, {payments.Paylogs(), names})) {
        const StorePayment& payment = (*delivered)[at];
        if (std::optional<Product> product = _settings->Config()->GetProduct(charges[at].ProductID)) {
            GrantAgain(profile, *product, payment.Timestamp.value_or(TimeMachine::NowUnixMilliseconds()),
                       payment.TransactionID, !payment.Timestamp,
                       "since the store delivered it and the profile lacks it", false);
            changed = true;
        } else {
            Log::Error("[Purchase] A purchase that the store delivered cannot be granted again: {} is unknown",
                       charges[at].ProductID);
        }
    }
    if (changed) {
        _profileManager->Save();
    }
}

void PurchaseManager::GrantAgain(Profile& profile, const Product& product, std::int64_t unixMilliseconds,
                                 const std::optional<std::string>& transactionID, bool earlierRelease,
                                 std::string_view reason, bool inPlay) {
    profile.Get<PaymentProfile>()->AddProduct(product, unixMilliseconds, transactionID, earlierRelease);
    const Rewards::RewardModel model(PayloadGenerator::Generate(), product.Reward, PurchaseCategory::INVENTORY);
    // Shown as the purchase that it is: at once in play, else when the map opens.
    if (inPlay) {
        _rewardManager->StoreAndApply(model, MakePurchaseScreen(model));
    } else {
        Rewards::RewardManager::KeepScreenTexts(model, *MakePurchaseScreen(model));
        Rewards::RewardProfile& rewards = *profile.Get<Rewards::RewardProfile>();
        for (const std::shared_ptr<Rewards::Reward>& reward : model.Rewards) {
            rewards.Add(reward, model.Source);
        }
    }
    if (transactionID) {
        AddGranted(profile, {*transactionID});
    }
    ProfileRecord::SetDirty();
    Log::Info("[Purchase] Granted again, {}: {} {}", reason, product.ID,
              transactionID.value_or("of an earlier release"));
}

void PurchaseManager::OnPurchaseFailed(const std::string& storeID, StoreFailureReason reason,
                                       const std::string& message) {
    ProcessPurchaseFailure(storeID, reason, message).Forget();
}

Task<> PurchaseManager::ProcessPurchaseFailure(std::string storeID, StoreFailureReason reason, std::string message) {
    // There, a payment that waits for the bank's confirmation is first reported as such a failure.
    if (Device::Ios() && reason == StoreFailureReason::Unknown) {
        co_await Delay(SCA_TIMEOUT, _scaTimer.Restart());
    }
    OnPurchaseFailure(storeID, reason, message);
}

void PurchaseManager::OnPurchaseFailure(const std::string& storeID, StoreFailureReason reason,
                                        const std::string& message) {
    const bool cancelled = reason == StoreFailureReason::UserCancelled;
    Log::Write(cancelled ? LogLevel::Warning : LogLevel::Error, "[Purchase] Failure: {} with reason: {}\n{}",
               storeID.empty() ? "unknown" : storeID, EnumName(reason), message);
    if (!_available) {
        throw StateError(
            "[Purchase] Failure: Billing is not initialized! Can't perform fail of any purchase before init");
    }
    if (!_flight) {
        throw StateError("[Purchase] Failure: purchase does not exists! Reason: {}", EnumName(reason));
    }
    if (!storeID.empty() && storeID != StoreIDInFlight()) {
        throw StateError("[Purchase] Failure: product ID mismatch!");
    }
    const PurchasePtr purchase = _flight->purchase;
    // After any other failure the store may still deliver.
    if (cancelled) {
        _inventory->RemovePurchase(purchase);
    }
    Land(PurchaseStatus::Failure, reason);
    _dispatcher->Dispatch(PurchaseEvent(PurchaseEvent::FAILURE, purchase));
}

} // namespace Core::Purchasing
