#pragma once

#include "economy/Core.Items/Item.h"

namespace Core::Items {

enum class PackKind { Consumable, Transient, Unlimited, Permanent, Recharged };

class Pack;
using IPack = Pack;
/// Packs never change, so they are shared freely. A list may hold nulls.
using PackPtr = std::shared_ptr<const Pack>;
using Packs = std::vector<PackPtr>;

/// An amount of one item. A negative amount is a spend.
class Pack : public Object {
    ENGINE_TYPE(Pack, Object)

    void Describe(Fields& field) override;

    const ItemReference& Reference() const { return _reference; }
    virtual PackKind Kind() const = 0;
    /// Whether it changes nothing.
    virtual bool Empty() const = 0;
    virtual std::string ToString() const { return _reference.AssetName(); }

    /// The two as one; null unless they are of one kind and one item.
    PackPtr Merge(const PackPtr& other) const;
    PackPtr Clone() const { return CloneValue(Share(this)); }

    /// Null unless it is a `T`.
    template <class T>
    const T* As() const {
        return dynamic_cast<const T*>(this);
    }

protected:
    explicit Pack(ItemReference reference) : _reference(std::move(reference)) {}

    /// `other` is of this class and this item.
    virtual PackPtr Combine(const Pack& other) const = 0;

private:
    ItemReference _reference;
};

/// Base of the two kinds that are counted in pieces.
class CountedPack : public Pack {
    ENGINE_TYPE(CountedPack, Pack)

    void Describe(Fields& field) override;

    int Amount() const { return _amount; }
    bool Empty() const override { return _amount == 0; }
    std::string ToString() const override;

    /// Of the same kind and item.
    PackPtr WithAmount(int amount) const;

protected:
    CountedPack(ItemReference reference, int amount) : Pack(std::move(reference)), _amount(amount) {}

    PackPtr Combine(const Pack& other) const override;

private:
    int _amount;
};

/// The ordinary count of an item.
class ConsumablePack final : public CountedPack {
    ENGINE_TYPE(ConsumablePack, CountedPack)
    static constexpr PackKind KIND = PackKind::Consumable;

    explicit ConsumablePack(ItemReference reference = {}, int amount = 0) : CountedPack(std::move(reference), amount) {}

    PackKind Kind() const override { return KIND; }
};

/// A second count of an item, kept apart and never reported to analytics.
class TransientPack final : public CountedPack {
    ENGINE_TYPE(TransientPack, CountedPack)
    static constexpr PackKind KIND = PackKind::Transient;

    explicit TransientPack(ItemReference reference = {}, int amount = 0) : CountedPack(std::move(reference), amount) {}

    PackKind Kind() const override { return KIND; }
};

/// Seconds of unlimited use.
class UnlimitedPack final : public Pack {
    ENGINE_TYPE(UnlimitedPack, Pack)
    static constexpr PackKind KIND = PackKind::Unlimited;

    explicit UnlimitedPack(ItemReference reference = {}, std::int64_t period = 0)
        : Pack(std::move(reference)), _period(period) {}

    void Describe(Fields& field) override;

    std::int64_t Period() const { return _period; }
    std::string PeriodTooltip() const;
    PackKind Kind() const override { return KIND; }
    bool Empty() const override { return _period == 0; }
    std::string ToString() const override;

private:
    PackPtr Combine(const Pack& other) const override;

    std::int64_t _period;
};

/// Two pairs of flags. `Acquired` means that the player holds the right.
enum class PermanentStatus { Unacquired = 1, Acquired = 2, Unobtained = 4, Obtained = 8 };
BOOST_DESCRIBE_ENUM(PermanentStatus, Unacquired, Acquired, Unobtained, Obtained)

constexpr PermanentStatus operator|(PermanentStatus a, PermanentStatus b) {
    return PermanentStatus(int(a) | int(b));
}

/// Whether every flag of `flags` is set.
constexpr bool HasFlag(PermanentStatus status, PermanentStatus flags) {
    return (int(status) & int(flags)) == int(flags);
}

/// One flag of each pair.
constexpr PermanentStatus MakeStatus(bool acquired, bool obtained) {
    using enum PermanentStatus;
    return (acquired ? Acquired : Unacquired) | (obtained ? Obtained : Unobtained);
}

/// `Acquired` and `Obtained` can be gained, but never lost.
constexpr PermanentStatus CombineStatus(PermanentStatus a, PermanentStatus b) {
    return MakeStatus(HasFlag(a | b, PermanentStatus::Acquired), HasFlag(a | b, PermanentStatus::Obtained));
}

/// A lasting right.
class PermanentPack final : public Pack {
    ENGINE_TYPE(PermanentPack, Pack)
    static constexpr PackKind KIND = PackKind::Permanent;

    explicit PermanentPack(ItemReference reference = {}, PermanentStatus status = MakeStatus(false, false))
        : Pack(std::move(reference)), _status(status) {}

    void Describe(Fields& field) override;

    PermanentStatus Status() const { return _status; }
    PackKind Kind() const override { return KIND; }
    bool Empty() const override { return _status == MakeStatus(false, false); }
    std::string ToString() const override;

private:
    PackPtr Combine(const Pack& other) const override;

    PermanentStatus _status;
};

/// The pack that nearly every price and grant is.
inline PackPtr Consumable(ItemReference item, int amount) {
    return std::make_shared<ConsumablePack>(std::move(item), amount);
}

} // namespace Core::Items
