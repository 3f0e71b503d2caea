/*
 * Implements how packs are described, printed and merged. Merge makes sure that both packs match,
 * then leaves the sum to the class's own Combine. Packs are immutable, so the result is a new pack
 * and both originals stay as they were.
 */
#include "economy/Core.Items/Pack.h"

#include "foundation/Core.Common/Period.h"

namespace Core::Items {

void Pack::Describe(Fields& field) {
    field("Reference", _reference).Order(INT32_MIN);
}

PackPtr Pack::Merge(const PackPtr& other) const {
    // The match of kinds is what lets the Combine methods use the cast of `other` without testing
    // it for null.
    return other && other->Kind() == Kind() && other->_reference == _reference ? Combine(*other) : nullptr;
}

void CountedPack::Describe(Fields& field) {
    field("Amount", _amount);
    Super::Describe(field);
}

std::string CountedPack::ToString() const {
    return fmt::format("{}:{}", Super::ToString(), _amount);
}

PackPtr CountedPack::WithAmount(int amount) const {
    return Kind() == PackKind::Transient ? std::make_shared<TransientPack>(Reference(), amount)
                                         : Consumable(Reference(), amount);
}

// Two packs of 2000000000 give 2147483647.
PackPtr CountedPack::Combine(const Pack& other) const {
    // It saturates: wrapped around, two huge spends would add up to a grant.
    return WithAmount(Truncate(double(_amount) + other.As<CountedPack>()->_amount));
}

void UnlimitedPack::Describe(Fields& field) {
    field("Period", _period);
    Super::Describe(field);
}

std::string UnlimitedPack::PeriodTooltip() const {
    return PeriodExtensions::Verbose(double(_period));
}

std::string UnlimitedPack::ToString() const {
    return Super::ToString() + ":" + PeriodTooltip();
}

PackPtr UnlimitedPack::Combine(const Pack& other) const {
    // A double cannot wrap as the 64-bit sum could; it is exact up to 2^53 seconds and rounded
    // beyond.
    const double sum = double(_period) + double(other.As<UnlimitedPack>()->_period);
    return std::make_shared<UnlimitedPack>(Reference(), Truncate<std::int64_t>(sum));
}

void PermanentPack::Describe(Fields& field) {
    field("Status", _status);
    Super::Describe(field);
}

std::string PermanentPack::ToString() const {
    std::vector<std::string> flags;
    for (const EnumEntry& flag : EnumTableOf<PermanentStatus>()) {
        if (HasFlag(_status, PermanentStatus(flag.value))) {
            flags.emplace_back(flag.name);
        }
    }
    // A status without any flag, which a record has before its first pack, leaves the list empty
    // and is printed by EnumName.
    return Super::ToString() + ":" + (flags.empty() ? EnumName(_status) : Join(flags, ", "));
}

PackPtr PermanentPack::Combine(const Pack& other) const {
    // Acquired with Unobtained (6) and Unacquired with Obtained (9) make Acquired with Obtained
    // (10).
    return std::make_shared<PermanentPack>(Reference(), CombineStatus(_status, other.As<PermanentPack>()->_status));
}

} // namespace Core::Items
