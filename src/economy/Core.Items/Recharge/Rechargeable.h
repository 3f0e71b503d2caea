#pragma once

#include "economy/Core.Items/ItemConfig.h"
#include "economy/Core.Items/ItemManager.h"
#include "economy/Core.Items/Recharge/RechargeableProfile.h"

namespace Core::Items {

/// Refills one item over time. Whatever it changes goes through the item manager.
class Rechargeable final : public Object, public IEventListener {
public:
    Rechargeable(RechargeableConfig config, std::shared_ptr<RechargeableRecord> record)
        : _config(std::move(config)), _record(std::move(record)) {}

    void Inject(Injector& in) override;
    void Subscribe(Handlers& on) override;
    bool IsListenerActive() const override { return true; }
    bool IsListenerKilled() const override { return _disposed; }

    const ItemReference& GetItem() const { return _config.Item; }
    /// The consumable and the transient count together.
    int Current() const;
    int Maximum() const { return WrappingAdd(_config.Maximum, _record->GetCapacityIncrease()); }
    int Missing() const { return std::max(WrappingSubtract(Maximum(), Current()), 0); }
    /// In seconds; at least 1.
    int Interval() const { return std::max(WrappingSubtract(_config.Interval, _record->GetIntervalDecrease()), 1); }
    float Balance() const { return float(Current()) / float(Maximum()); }
    /// The seconds until the next unit, or until it is full; -1 when it is.
    std::int64_t GetRechargeTime(bool full) const;

    void Tick();
    void Dispose() { _disposed = true; }

private:
    void OnItemChange(const ItemEvent& event);
    void UpdateCapacity();
    void UpdateInterval();
    void Refill();
    Transaction Change(int amount, Transaction::ContextPtr context = nullptr) const;
    void AnnounceExpiry(RechargeType type, int amount) const;

    Ref<EventDispatcher> _dispatcher;
    Ref<ItemManager> _itemManager;
    RechargeableConfig _config;
    std::shared_ptr<RechargeableRecord> _record;
    bool _disposed = false;
};

} // namespace Core::Items
