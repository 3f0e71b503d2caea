/*
 * Provides the common part of an item provider and the concrete one for the catalogues. The base
 * class turns each request into a call on a single record: Fetch finds it, and the record itself
 * checks, applies or describes the pack. A subclass supplies the list of items and the profile in
 * which they are kept.
 */
#pragma once

#include "economy/Core.Items/ItemConfig.h"
#include "economy/Core.Items/ItemProfile.h"
#include "interfaces/Core.Interface.Profile/IProfileManager.h"

namespace Core::Items {

// Declared only, as the header just holds a reference; the source file includes the full class.
class RechargeManager;

/// All of a provider but which items it serves, and where their `ItemProfile` is.
class AbstractItemProvider : public Object, public IItemProvider, public IDisposable {
    ENGINE_TYPE(AbstractItemProvider, Object)

    void Inject(Injector& in) override;
    void Subscribe(Handlers& on) override;
    void Dispose() override;

    ItemList Consumable() const override { return {}; }
    ItemList Unlimited() const override { return {}; }
    ItemList Permanent() const override { return {}; }
    ItemList Untracked() const override { return {}; }
    virtual std::vector<RechargeableConfig> Rechargeables() const { return {}; }

    PackPtr Peek(PackKind kind, const ItemReference& item) final;
    // Adds an empty record to the profile if the item has none of this kind yet; use Peek to look
    // without that effect.
    PackPtr Get(PackKind kind, const ItemReference& item) final { return Fetch(kind, item)->ToPack(); }
    // Changes no amount, but like Get it can leave a new, empty record behind.
    bool Check(const Pack& pack, bool negate) final {
        return Fetch(pack.Kind(), pack.Reference())->Check(pack, negate);
    }
    bool Apply(const Pack& pack) final { return Fetch(pack.Kind(), pack.Reference())->Apply(pack); }
    std::shared_ptr<ItemRecord> Fetch(PackKind kind, const ItemReference& item) final;
    int GetAmount(const ItemReference& item) final { return GetProfile().GetAmount(item); }

protected:
    virtual ItemProfile& GetProfile() const = 0;

    Ref<IProfileManager> _profileManager;

private:
    void OnProfileLoaded();

    Ref<RechargeManager> _rechargeManager;
};

/// Serves the items of every bound `ItemConfig`.
class ItemProvider final : public AbstractItemProvider {
    ENGINE_TYPE(ItemProvider, AbstractItemProvider)

    void Inject(Injector& in) override;

    // Joined anew from the catalogues on each call, so a caller with many lookups should keep the
    // result.
    ItemList GetItems() const override { return Gather(_configs, &AbstractItemConfig::Items); }
    ItemList Consumable() const override { return GetItems(); }
    std::vector<RechargeableConfig> Rechargeables() const override;

private:
    // Asked of the manager each time and not kept, so no reference outlasts a change of profile.
    ItemProfile& GetProfile() const override { return *_profileManager->Get<ItemProfile>(); }

    std::vector<Ref<ItemConfig>> _configs;
};

} // namespace Core::Items
