#pragma once

#include "economy/Core.Items/ItemRecord.h"
#include "economy/Core.Items/Recharge/RechargedPack.h"

namespace Core::Items {

/// One item's recharge timer, and the changes to its maximum and interval that are in force.
class RechargeableRecord final : public ItemRecord {
    ENGINE_TYPE(RechargeableRecord, ItemRecord)

    using ItemRecord::ItemRecord;

    void Describe(Fields& field) override;

    /// When the unit that is now recharging began, in Unix seconds.
    std::int64_t Timestamp() const { return _timestamp; }
    void SetTimestamp(std::int64_t timestamp) { Set(_timestamp, timestamp); }

    // An expired change counts until it has been cleaned away.
    int GetCapacityIncrease() const { return Total(_capacity); }
    int GetIntervalDecrease() const { return Total(_interval); }
    // True if any had expired.
    bool CleanupCapacity() { return Cleanup(_capacity); }
    bool CleanupInterval() { return Cleanup(_interval); }

    /// Only grants pass: a change is never taken away.
    bool Check(const Pack& pack, bool negate) const override;
    bool Apply(const Pack& pack) override;
    /// The increases of the capacity; the decreases of the interval only when there are none.
    PackPtr ToPack() const override;

private:
    struct Modification {
        void Describe(Fields& field);

        int amount = 0;
        /// In Unix seconds; a negative one never comes.
        std::int64_t expire = 0;
    };

    static int Total(const std::vector<Modification>& list);
    static bool Cleanup(std::vector<Modification>& list);

    std::int64_t _timestamp = 0;
    std::vector<Modification> _capacity;
    std::vector<Modification> _interval;
};

class RechargeableProfile final : public ProfileRecord {
    ENGINE_TYPE(RechargeableProfile, ProfileRecord)

    void Describe(Fields& field) override;

    /// A new record's timer starts now.
    std::shared_ptr<RechargeableRecord> Get(const ItemReference& item);

private:
    JsonConverterMappedList::Map<RechargeableRecord> _rechargeables;
};

} // namespace Core::Items
