#pragma once

#include "shop/Core.Purchasing/InventoryManager.h"

namespace Core::Purchasing {

/// Makes products that are not in the catalogue known to the store, in batches, and retries those that fail.
class ProductFetcher final : public Object, public ITickable, public ILateTickable {
public:
    /// Milliseconds between retries.
    static constexpr std::int64_t FETCHTIME = 600'000;

    void Inject(Injector& in) override;

    /// Requests wait until the store is available.
    void Start() { _started = true; }
    /// Whether all of them are known now.
    Task<bool> Fetch(std::vector<Product> products);
    Task<bool> Fetch(Product product);

    void Tick() override;
    void LateTick() override;

private:
    /// By product id.
    using Requests = OrderedMap<std::string, CompletionSource<bool>>;

    Task<> SendBatch();

    Ref<IPaymentService> _store;
    Ref<InventoryManager> _inventory;
    Ref<PurchasingSettings> _settings;
    Requests _queue;
    /// The batch that is under way.
    Requests _fetch;
    std::vector<Product> _fails;
    /// When the last batch began, in Unix milliseconds.
    std::int64_t _fetchtime = 0;
    bool _started = false;
};

} // namespace Core::Purchasing
