/*
 * Imitates an app store whose payments are kept in three stored lists, keyed by transaction id. A
 * purchase goes from `Sell`, which checks it and asks the player, to `Charge`, which records it,
 * to `Deliver`, which tells the listener and then strikes it off the pending list. `Connect` has
 * to come before any purchase, since `Sell` calls the listener without checking for one. `Start`
 * loads the products, reports success, and then delivers what is still owed.
 */
#include "standins/Payments/PaymentStandIn.h"

#include "engine/platform/Platform.h"
#include "foundation/Core.Common/PayloadGenerator.h"

namespace StandIns {

using namespace Purchasing;

namespace {

/// Product ids by transaction id.
constexpr std::string_view Pending = "pending-payments";
/// The same, for every payment ever taken.
constexpr std::string_view Charged = "charged-payments";
/// When each was taken, in Unix milliseconds, by transaction id. Payments taken by earlier releases have none.
constexpr std::string_view ChargedAt = "charged-at";

} // namespace

void PaymentStandIn::Charge(const std::string& storeID) {
    // A fresh id for each charge keeps two payments for the same product as two records.
    const std::string transactionID = PayloadGenerator::Generate();
    // Money taken is owed until it is delivered: neither record stands without the other.
    Store().Together([&] {
        Store().Set(Charged, transactionID, storeID);
        Store().Set(ChargedAt, transactionID, std::to_string(Engine::Platform::Current().Clock->UnixMilliseconds()));
        Store().Set(Pending, transactionID, storeID);
    });
    // Not reached when the recording throws, so a payment without a record is not delivered.
    Deliver(transactionID, storeID).Forget();
}

int PaymentStandIn::PendingCount() const {
    return static_cast<int>(Store().List(Pending).size());
}

int PaymentStandIn::ChargedCount() const {
    return static_cast<int>(Store().List(Charged).size());
}

void PaymentStandIn::Connect(AppStore, std::vector<ProductDefinition> products, Ref<IPaymentListener> listener) {
    _listener = std::move(listener);
    Start(std::move(products)).Forget();
}

Task<std::optional<StoreError>> PaymentStandIn::Fetch(std::vector<ProductDefinition> products) {
    co_await Reply();
    // Only `Fails` stops a fetch. `IsAvailable` is not asked, so the store can start and still
    // refuse purchases.
    if (Fails) {
        co_return StoreError{"PurchasingUnavailable", "The store does not answer."};
    }
    Load(products);
    co_return std::nullopt;
}

Task<std::optional<std::vector<StorePayment>>> PaymentStandIn::Delivered() {
    co_await Reply();
    // Nothing at all means that the store could not answer; an empty list means that no payment
    // has been delivered.
    if (!IsAvailable()) {
        co_return std::nullopt;
    }
    const auto pending = Store().List(Pending);
    std::map<std::string, std::int64_t> times;
    for (const auto& [transactionID, time] : Store().List(ChargedAt)) {
        // A time that cannot be parsed is left out, and its payment then counts as one of unknown
        // time.
        if (const std::optional<std::int64_t> milliseconds = ParseLong(time)) {
            times.emplace(transactionID, *milliseconds);
        }
    }
    std::vector<StorePayment> delivered;
    for (auto& [transactionID, storeID] : Store().List(Charged)) {
        // Delivered is what was charged and is no longer pending: with A and B charged and B
        // pending, only A is listed.
        if (std::ranges::count(pending, transactionID, &std::pair<std::string, std::string>::first) == 0) {
            const auto time = times.find(transactionID);
            delivered.push_back(
                {transactionID, std::move(storeID), time == times.end() ? std::nullopt : std::optional(time->second)});
        }
    }
    // Those of unknown time were taken before any other.
    std::ranges::stable_sort(delivered, {}, [](const StorePayment& payment) { return payment.Timestamp.value_or(0); });
    co_return delivered;
}

Task<> PaymentStandIn::Start(std::vector<ProductDefinition> products) {
    if (const std::optional<StoreError> error = co_await Fetch(std::move(products))) {
        _listener->OnInitializeFailed(*error);
        co_return;
    }
    // Read before the listener is told, so a payment that it charges from inside the callback is
    // left to its own `Deliver` and not taken up again by the loop below.
    const auto pending = Store().List(Pending);
    _started = true;
    _listener->OnInitialized();
    for (const auto& [transactionID, storeID] : pending) {
        Deliver(transactionID, storeID).Forget();
    }
}

Task<> PaymentStandIn::Sell(std::string storeID) {
    co_await Reply();
    if (const auto reason = Objection(storeID)) {
        _listener->OnPurchaseFailed(storeID, *reason, "The store has refused the purchase.");
        co_return;
    }
    // `at` needs the product to be loaded, which `Objection` has just made sure of.
    const std::string text = fmt::format("{}\n{}\nNo real money is spent.", storeID, _products.at(storeID).PriceString);
    // 0 is "Pay". "Cancel" and a sheet that gives no answer both count as the player's refusal.
    if (co_await Overlay().Ask({"Payment", text, {"Pay", "Cancel"}}) != 0) {
        _listener->OnPurchaseFailed(storeID, StoreFailureReason::UserCancelled, "The sheet was closed.");
        co_return;
    }
    try {
        Charge(storeID);
    } catch (const Error& error) {
        _listener->OnPurchaseFailed(
            storeID, StoreFailureReason::PurchasingUnavailable,
            fmt::format("No money was taken, since the store cannot record it: {}", error.what()));
    }
}

Task<> PaymentStandIn::Deliver(std::string transactionID, std::string storeID) {
    co_await Reply();
    // Until the game has connected and the store has started, the payment waits with the others that are owed, and
    // the start delivers them all.
    if (!_started) {
        co_return;
    }
    // A payment owed from an earlier run may be for a product that is not loaded now. It is
    // delivered all the same, with a record made from its id alone.
    const StoreProduct* loaded = _products.Find(storeID);
    StoreProduct product = loaded ? *loaded : RecordOf({storeID});
    product.TransactionID = transactionID;
    product.Receipt = "test:" + transactionID;
    _listener->OnPurchaseDelivered(product);
    // Comes after the listener has returned: if the listener throws or the game stops before this,
    // the payment stays pending and the next start delivers it again. A listener must therefore
    // expect to see a transaction id more than once.
    Store().Remove(Pending, transactionID);
}

std::optional<StoreFailureReason> PaymentStandIn::Objection(const std::string& storeID) const {
    // The first objection that applies is the one reported, so a set `Refusal` hides all the
    // others.
    if (Refusal) {
        return Refusal;
    }
    if (!IsAvailable()) {
        return StoreFailureReason::PurchasingUnavailable;
    }
    if (!_products.contains(storeID)) {
        return StoreFailureReason::ProductUnavailable;
    }
    // Compares product ids, the second of each pair: a pending payment blocks another purchase of
    // the same product, not of others.
    if (std::ranges::count(Store().List(Pending), storeID, &std::pair<std::string, std::string>::second) > 0) {
        return StoreFailureReason::ExistingPurchasePending;
    }
    return std::nullopt;
}

void PaymentStandIn::Load(const std::vector<ProductDefinition>& products) {
    for (const ProductDefinition& product : products) {
        // A product without a price is skipped, and buying it is then refused as unavailable.
        // Products from earlier fetches stay, and a repeated id is overwritten.
        if (Prices.contains(product.ID)) {
            _products.Set(product.ID, RecordOf(product));
        }
    }
}

StoreProduct PaymentStandIn::RecordOf(const ProductDefinition& product) const {
    const double price = Prices.contains(product.ID) ? Prices.at(product.ID) : 0;
    // A price of 2.5 is shown as "$2.50", and an id without a price as "$0.00".
    return {product.ID, product.Type, price, fmt::format("${:.2f}", price), "USD"};
}

} // namespace StandIns
