/*
 * Collects requests for unknown products in `_queue` and sends them to the store as one batch at a
 * time. `Fetch` waits on a request, `LateTick` moves the queue to `_fetch`, and `SendBatch`
 * completes the requests. Failed products gather in `_fails` until the next batch or the retry in
 * `Tick`.
 */
#include "shop/Core.Purchasing/ProductFetcher.h"

#include "foundation/Core.Common/TimeMachine.h"

namespace Core::Purchasing {

void ProductFetcher::Inject(Injector& in) {
    in(_store);
    in(_inventory);
    in(_settings);
}

Task<bool> ProductFetcher::Fetch(std::vector<Product> products) {
    std::vector<Task<bool>> fetches;
    for (const Product& product : products) {
        fetches.push_back(Fetch(product));
    }
    co_await WhenAll({fetches.begin(), fetches.end()});
    co_return std::ranges::all_of(fetches, &Task<bool>::Result);
}

Task<bool> ProductFetcher::Fetch(Product product) {
    if (!_store->Products().contains(_settings->ConvertToStoreID(product.ID))) {
        // A product that is already in the batch under way joins that request; otherwise it shares
        // or opens one in the queue.
        const Task<bool> request = (_fetch.contains(product.ID) ? _fetch : _queue)[product.ID].GetTask();
        if (!co_await request) {
            _fails.push_back(std::move(product));
            co_return false;
        }
    }
    _inventory->AddProduct(product);
    co_return true;
}

void ProductFetcher::Tick() {
    // The absolute difference lets retries go on after the clock is set back by more than the
    // interval.
    if (!_fails.empty() && std::abs(TimeMachine::NowUnixMilliseconds() - _fetchtime) > FETCHTIME) {
        Fetch(std::exchange(_fails, {})).Forget();
    }
}

void ProductFetcher::LateTick() {
    if (_started && !_queue.empty() && _fetch.empty()) {
        _fetchtime = TimeMachine::NowUnixMilliseconds();
        // Comes before the queue is taken, so that earlier failures travel with this batch.
        Fetch(std::exchange(_fails, {})).Forget();
        _fetch = std::exchange(_queue, {});
        SendBatch().Forget();
    }
}

Task<> ProductFetcher::SendBatch() {
    std::string ids;
    std::vector<ProductDefinition> batch;
    for (const auto& [productID, request] : _fetch) {
        ids += "\n" + productID;
        batch.push_back({_settings->ConvertToStoreID(productID)});
    }
    Log::Info("[Purchase] Fetch Products{}", ids);
    const std::optional<StoreError> error = co_await _store->Fetch(std::move(batch));
    if (error) {
        Log::Warning("[Purchase] Fetch Failure: {} - {}", error->Reason, Excerpt(error->Message));
    } else {
        Log::Info("[Purchase] Fetch Success!");
    }
    // `_fetch` is emptied before any request completes, so that code resumed by a result queues
    // anew and does not join a finished batch. One error fails the whole batch.
    for (const auto& [productID, request] : std::exchange(_fetch, {})) {
        request.TrySetResult(!error);
    }
}

} // namespace Core::Purchasing
