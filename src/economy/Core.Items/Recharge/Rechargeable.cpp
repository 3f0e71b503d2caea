/*
 * Refills an item by the time that has passed and reacts to changes in its holdings. Tick drops
 * expired changes to the maximum and the interval, then adds the units that have come due since
 * the record's timestamp. OnItemChange restarts that timer or tops the item up. The record keeps
 * the timer and the temporary changes, while the amounts themselves are read from the item
 * manager.
 */
#include "economy/Core.Items/Recharge/Rechargeable.h"

#include "foundation/Core.Common/TimeMachine.h"

namespace Core::Items {

void Rechargeable::Inject(Injector& in) {
    in(_dispatcher);
    in(_itemManager);
}

void Rechargeable::Subscribe(Handlers& on) {
    on(ItemEvent::CHANGED, &Rechargeable::OnItemChange);
}

int Rechargeable::Current() const {
    return WrappingAdd(_itemManager->GetAmount(GetItem()), _itemManager->Get<TransientPack>(GetItem())->Amount());
}

std::int64_t Rechargeable::GetRechargeTime(bool full) const {
    if (Missing() == 0) {
        return -1;
    }
    // With an interval of 300, 3 units missing and 100 seconds gone, the next unit is 200 seconds
    // away and a full stock 800. The product is taken in 64 bits, as it may not fit in an int.
    return Postponed(_record->Timestamp(), std::int64_t(Interval()) * (full ? Missing() : 1)) -
           TimeMachine::NowUnixSeconds();
}

void Rechargeable::Tick() {
    // Refill runs last, because it must work with a maximum and an interval that are free of
    // expired changes.
    UpdateCapacity();
    UpdateInterval();
    Refill();
}

void Rechargeable::OnItemChange(const ItemEvent& event) {
    if (event.Origin->Reference() != GetItem() || event.Result->Reference() != GetItem()) {
        return;
    }
    // The timer starts when the amount falls from full to below it; otherwise the time spent full
    // would count as elapsed and be refilled at once. With a maximum of 5, going from 5 to 4
    // restarts it, and from 4 to 3 lets it run on.
    if (const auto *before = event.Origin->As<ConsumablePack>(), *after = event.Result->As<ConsumablePack>();
        before && after && before->Amount() >= Maximum() && after->Amount() < Maximum()) {
        _record->SetTimestamp(TimeMachine::NowUnixSeconds());
    }
    if (const auto* after = event.Result->As<UnlimitedPack>();
        after && after->Period() > 0 && _config.Restore && Missing() > 0) {
        _record->SetTimestamp(TimeMachine::NowUnixSeconds());
        _itemManager->Apply(Change(Missing(), std::make_shared<SilentTransactionContext>()));
    }
    if (const auto *before = event.Origin->As<RechargedPack>(), *after = event.Result->As<RechargedPack>();
        before && after && after->Amount() > before->Amount()) {
        // Units of capacity and seconds of interval cannot be subtracted from each other. An empty
        // holding has the type Capacity and the amount 0, so a first increase of 2 also grants 2
        // units.
        if (before->Type() == RechargeType::Capacity && after->Type() == RechargeType::Capacity) {
            _itemManager->Apply(Change(WrappingSubtract(after->Amount(), before->Amount())));
        }
        _dispatcher->Dispatch(RechargeableEvent(RechargeableEvent::MODIFIED, Share(after)));
    }
}

void Rechargeable::UpdateCapacity() {
    // Read before the cleanup, while the expired increase still counts. With a maximum of 5 and an
    // expired increase of 2, a stock of 9 loses 2, a stock of 6 loses 1 and a stock of 4 loses
    // nothing.
    const int oldMaximum = Maximum();
    if (!_record->CleanupCapacity()) {
        return;
    }
    // Only what the expired increase allowed is taken back: a surplus above the old maximum stays.
    const int excess = WrappingSubtract(std::min(Current(), oldMaximum), Maximum());
    if (_config.Cleanup && excess >= 1) {
        _itemManager->Apply(Change(-excess));
    }
    AnnounceExpiry(RechargeType::Capacity, WrappingSubtract(oldMaximum, Maximum()));
}

void Rechargeable::UpdateInterval() {
    const int oldInterval = Interval();
    if (_record->CleanupInterval()) {
        AnnounceExpiry(RechargeType::Interval, oldInterval - Interval());
    }
}

void Rechargeable::Refill() {
    const std::int64_t elapsed = WrappingSubtract(TimeMachine::NowUnixSeconds(), _record->Timestamp());
    if (elapsed < Interval() || Missing() == 0) {
        return;
    }
    // The timer moves by whole intervals, so that what is left over counts towards the next unit.
    const int units = std::min(FloorToInt(float(elapsed) / float(Interval())), Missing());
    // With an interval of 300, 750 seconds gone and 4 units missing, 2 units are added and the
    // timer moves by 600, which leaves 150 seconds towards the third.
    _record->SetTimestamp(Postponed(_record->Timestamp(), std::int64_t(units) * Interval()));
    Transaction refill = Change(units);
    refill.IgnoreAnalytics = _config.IgnoreAnalytics;
    _itemManager->Apply(refill);
}

// Changes the consumable holding, even though Current counts the transient one too. A negative
// amount takes units away, and a null context is replaced in the constructor of Transaction.
Transaction Rechargeable::Change(int amount, Transaction::ContextPtr context) const {
    return {Consumable(GetItem(), amount), TransactionSource::RECHARGE, std::move(context)};
}

// The pack is built without a period, since the change has run out, so its Empty is true whatever
// the amount.
void Rechargeable::AnnounceExpiry(RechargeType type, int amount) const {
    _dispatcher->Dispatch(
        RechargeableEvent(RechargeableEvent::MODIFIED, std::make_shared<RechargedPack>(GetItem(), type, amount)));
}

} // namespace Core::Items
