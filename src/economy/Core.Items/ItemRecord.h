#pragma once

#include "economy/Core.Items/Pack.h"
#include "foundation/Core.Json/CollectionConverters.h"
#include "interfaces/Core.Interface.Profile/ProfileRecord.h"

namespace Core::Items {

/// The holding of one item, of one kind. A pack of another item or kind is refused.
class ItemRecord : public ProfileRecord, public IMappedListEntry {
    ENGINE_TYPE(ItemRecord, ProfileRecord)

    explicit ItemRecord(ItemReference reference = {}) : _reference(std::move(reference)) {}

    void Describe(Fields& field) override;

    const ItemReference& Reference() const { return _reference; }
    std::string Key() const override { return _reference.Guid(); }

    virtual bool Check(const Pack& pack, bool negate) const = 0;
    virtual bool Apply(const Pack& pack) = 0;
    virtual PackPtr ToPack() const = 0;

protected:
    /// Null unless the pack is a `T` of this item.
    template <class T>
    const T* Own(const Pack& pack) const {
        return pack.Reference() == _reference ? pack.As<T>() : nullptr;
    }

private:
    ItemReference _reference;
};

/// Base of the two counts. Neither goes below 0, nor beyond what 32 bits hold.
class CountRecord : public ItemRecord {
    ENGINE_TYPE(CountRecord, ItemRecord)

    using ItemRecord::ItemRecord;

    void Describe(Fields& field) override;

    int Amount() const { return _amount; }
    bool Check(const Pack& pack, bool negate) const override;
    bool Apply(const Pack& pack) override;

protected:
    virtual PackKind Kind() const = 0;

private:
    int _amount = 0;
};

class ConsumableRecord final : public CountRecord {
    ENGINE_TYPE(ConsumableRecord, CountRecord)

    using CountRecord::CountRecord;

    PackPtr ToPack() const override { return Consumable(Reference(), Amount()); }

private:
    PackKind Kind() const override { return PackKind::Consumable; }
};

class TransientRecord final : public CountRecord {
    ENGINE_TYPE(TransientRecord, CountRecord)

    using CountRecord::CountRecord;

    PackPtr ToPack() const override { return std::make_shared<TransientPack>(Reference(), Amount()); }

private:
    PackKind Kind() const override { return PackKind::Transient; }
};

class UnlimitedRecord final : public ItemRecord {
    ENGINE_TYPE(UnlimitedRecord, ItemRecord)

    using ItemRecord::ItemRecord;

    void Describe(Fields& field) override;

    /// The seconds that remain.
    std::int64_t Duration() const;
    /// Even a spend of more time than is left passes.
    bool Check(const Pack& pack, bool) const override { return pack.Kind() == PackKind::Unlimited; }
    bool Apply(const Pack& pack) override;
    PackPtr ToPack() const override { return std::make_shared<UnlimitedPack>(Reference(), Duration()); }

private:
    /// When it ends, in Unix seconds.
    std::int64_t _timestamp = 0;
};

class PermanentRecord final : public ItemRecord {
    ENGINE_TYPE(PermanentRecord, ItemRecord)

    using ItemRecord::ItemRecord;

    void Describe(Fields& field) override;

    /// No flag at all until a pack has reached it.
    PermanentStatus Status() const { return _status; }
    /// For cheats: unlike a pack, it can clear flags.
    void SetStatus(PermanentStatus status) { Set(_status, status); }

    bool Check(const Pack& pack, bool) const override { return pack.Kind() == PackKind::Permanent; }
    bool Apply(const Pack& pack) override;
    PackPtr ToPack() const override { return std::make_shared<PermanentPack>(Reference(), _status); }

private:
    PermanentStatus _status{};
};

/// `moment` moved by `seconds`, but never before 1970, and never wrapped around.
std::int64_t Postponed(std::int64_t moment, std::int64_t seconds);

} // namespace Core::Items
