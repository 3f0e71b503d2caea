/*
 * Holds the rules by which a record accepts a pack and changes its value. Counts are bounded sums,
 * unlimited use is stored as an end time, and permanent rights are flags that packs can only add
 * to.
 */
#include "economy/Core.Items/ItemRecord.h"

#include "foundation/Core.Common/TimeMachine.h"

namespace Core::Items {

std::int64_t Postponed(std::int64_t moment, std::int64_t seconds) {
    // With both terms held to a quarter of the range, neither their sum nor the negated clock can
    // overflow.
    constexpr std::int64_t limit = INT64_MAX / 4;
    return std::max<std::int64_t>(std::clamp(moment, -limit, limit) + std::clamp(seconds, -limit, limit), 0);
}

void ItemRecord::Describe(Fields& field) {
    field("Reference", _reference).Order(INT32_MIN);
}

void CountRecord::Describe(Fields& field) {
    field("Amount", _amount);
    Super::Describe(field);
}

bool CountRecord::Check(const Pack& pack, bool negate) const {
    const auto* counted = Own<CountedPack>(pack);
    // The type alone is not enough, as both counted kinds are a CountedPack.
    if (!counted || pack.Kind() != Kind()) {
        return false;
    }
    // Worked out in 64 bits, so the sum and the negation cannot wrap. With 5 held, a price of 3
    // passes under `negate` (5 - 3 = 2), while a price of 7 fails at -2.
    const std::int64_t result = _amount + std::int64_t(counted->Amount()) * (negate ? -1 : 1);
    return result >= 0 && result <= INT32_MAX;
}

bool CountRecord::Apply(const Pack& pack) {
    // Checked again, since a handler of an earlier pack's event may have changed the holding.
    if (!Check(pack, false)) {
        return false;
    }
    Set(_amount, _amount + pack.As<CountedPack>()->Amount());
    return true;
}

void UnlimitedRecord::Describe(Fields& field) {
    field("Timestamp", _timestamp);
    Super::Describe(field);
}

std::int64_t UnlimitedRecord::Duration() const {
    // An end at 1000 leaves 60 seconds when the clock says 940, and 0 once it has passed.
    return Postponed(_timestamp, -TimeMachine::NowUnixSeconds());
}

bool UnlimitedRecord::Apply(const Pack& pack) {
    const auto* unlimited = Own<UnlimitedPack>(pack);
    if (unlimited) {
        // Time is added to the later of the end and now, so a lapsed holding starts afresh: an end
        // at 1000, applied at 1500 with 60 seconds, becomes 1560, while an end at 2000 becomes
        // 2060.
        Set(_timestamp, Postponed(std::max(_timestamp, TimeMachine::NowUnixSeconds()), unlimited->Period()));
    }
    return unlimited != nullptr;
}

void PermanentRecord::Describe(Fields& field) {
    field("Status", _status);
    Super::Describe(field);
}

bool PermanentRecord::Apply(const Pack& pack) {
    const auto* permanent = Own<PermanentPack>(pack);
    if (permanent) {
        SetStatus(CombineStatus(_status, permanent->Status()));
    }
    return permanent != nullptr;
}

} // namespace Core::Items
