/*
 * Describes, prints and merges packs that change an item's recharging for a time.
 */
#include "economy/Core.Items/Recharge/RechargedPack.h"

#include "foundation/Core.Common/Period.h"

namespace Core::Items {

void RechargedPack::Describe(Fields& field) {
    field("Type", _type);
    field("Amount", _amount);
    field("Period", _period);
    Super::Describe(field);
}

std::string RechargedPack::PeriodTooltip() const {
    return PeriodExtensions::Verbose(double(_period));
}

std::string RechargedPack::ToString() const {
    return fmt::format("{}:{} {} for {}", Super::ToString(), EnumName(_type), _amount, PeriodTooltip());
}

PackPtr RechargedPack::Combine(const Pack& other) const {
    const RechargedPack& second = *other.As<RechargedPack>();
    // Units and seconds cannot be added, so null says that the two packs stay apart.
    if (second._type != _type) {
        return nullptr;
    }
    // Both parts add up: 2 for 600 seconds and 1 for 300 give 3 for 900. `other` has to be a
    // RechargedPack.
    return std::make_shared<RechargedPack>(Reference(), _type, WrappingAdd(_amount, second._amount),
                                           WrappingAdd(_period, second._period));
}

} // namespace Core::Items
