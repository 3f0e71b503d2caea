/*
 * Keeps the recharge timer of an item and the temporary changes to its maximum and interval. Apply
 * files a granted pack under its type with the time it expires, the totals count it until a
 * cleanup removes it, and ToPack turns what is left into a pack again. The profile creates these
 * records on first request and shares them with its callers.
 */
#include "economy/Core.Items/Recharge/RechargeableProfile.h"

#include "foundation/Core.Common/TimeMachine.h"

namespace Core::Items {

void RechargeableRecord::Describe(Fields& field) {
    field("Timestamp", _timestamp);
    field("Capacity", _capacity);
    field("Interval", _interval);
    Super::Describe(field);
}

void RechargeableRecord::Modification::Describe(Fields& field) {
    field("Amount", amount);
    field("Expire", expire);
}

bool RechargeableRecord::Check(const Pack& pack, bool negate) const {
    const auto* change = Own<RechargedPack>(pack);
    // Amounts and periods have to be above zero, so a grant can neither lower the maximum nor
    // lengthen the interval.
    return !negate && change && change->Amount() > 0 && change->Period() > 0;
}

bool RechargeableRecord::Apply(const Pack& pack) {
    const auto* change = pack.As<RechargedPack>();
    // Check goes first, as it turns down packs of other classes, for which `change` would be null.
    if (!Check(pack, false) || (change->Type() != RechargeType::Capacity && change->Type() != RechargeType::Interval)) {
        return false;
    }
    auto& list = change->Type() == RechargeType::Capacity ? _capacity : _interval;
    // The period becomes a point in time: 600 seconds granted at 1000 expire at 1600. Entries are
    // not joined, so each runs out on its own.
    list.push_back({change->Amount(), Postponed(TimeMachine::NowUnixSeconds(), change->Period())});
    SetDirty();
    return true;
}

PackPtr RechargeableRecord::ToPack() const {
    for (const auto& [type, list] :
         {std::pair{RechargeType::Capacity, &_capacity}, {RechargeType::Interval, &_interval}}) {
        if (const int amount = Total(*list)) {
            const std::int64_t remaining = WrappingSubtract(list->front().expire, TimeMachine::NowUnixSeconds());
            return std::make_shared<RechargedPack>(Reference(), type, amount, remaining);
        }
    }
    // With nothing in force this is an empty pack of type Capacity, which
    // Rechargeable::OnItemChange relies on when it compares before and after.
    return std::make_shared<RechargedPack>(Reference());
}

int RechargeableRecord::Total(const std::vector<Modification>& list) {
    return std::accumulate(list.begin(), list.end(), 0,
                           [](int sum, const Modification& change) { return WrappingAdd(sum, change.amount); });
}

bool RechargeableRecord::Cleanup(std::vector<Modification>& list) {
    const std::int64_t now = TimeMachine::NowUnixSeconds();
    // A change that expires at this very second is already over. Rechargeable calls this on each
    // tick, so the record is marked dirty only if something was removed.
    if (std::erase_if(list, [now](const Modification& change) { return change.expire >= 0 && change.expire <= now; }) ==
        0) {
        return false;
    }
    SetDirty();
    return true;
}

void RechargeableProfile::Describe(Fields& field) {
    field.With<JsonConverterMappedList>("Rechargeables", _rechargeables);
}

std::shared_ptr<RechargeableRecord> RechargeableProfile::Get(const ItemReference& item) {
    auto& record = _rechargeables[item.Guid()];
    if (!record) {
        record = std::make_shared<RechargeableRecord>(item);
        // A timestamp left at 0 would count as decades of waiting and fill the item on the first
        // tick.
        record->SetTimestamp(TimeMachine::NowUnixSeconds());
    }
    return record;
}

} // namespace Core::Items
