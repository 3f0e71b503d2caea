#pragma once

#include "economy/Core.Items/Pack.h"

namespace Core::Items {

BOOST_DEFINE_ENUM_CLASS(RechargeType, Capacity, Interval)

/// For a period, raises a rechargeable item's maximum by `Amount`, or shortens its interval by that many seconds.
class RechargedPack final : public Pack {
    ENGINE_TYPE(RechargedPack, Pack)
    static constexpr PackKind KIND = PackKind::Recharged;

    explicit RechargedPack(ItemReference reference = {}, RechargeType type = {}, int amount = 0,
                           std::int64_t period = 0)
        : Pack(std::move(reference)), _type(type), _amount(amount), _period(period) {}

    void Describe(Fields& field) override;

    RechargeType Type() const { return _type; }
    int Amount() const { return _amount; }
    /// In seconds; in a holding, the time that remains.
    std::int64_t Period() const { return _period; }
    std::string PeriodTooltip() const;

    PackKind Kind() const override { return KIND; }
    bool Empty() const override { return _amount == 0 || _period == 0; }
    std::string ToString() const override;

private:
    PackPtr Combine(const Pack& other) const override;

    RechargeType _type;
    int _amount;
    std::int64_t _period;
};

class RechargeableEvent final : public Event {
public:
    static constexpr std::string_view MODIFIED = "RechargeableEvent.MODIFIED";

    RechargeableEvent(std::string_view type, std::shared_ptr<const RechargedPack> pack)
        : Event(type), Pack(std::move(pack)) {}

    const std::shared_ptr<const RechargedPack> Pack;
};

} // namespace Core::Items
