#pragma once

#include "economy/Core.Items/IItemProvider.h"
#include "economy/Core.Items/Transaction.h"

namespace Core::Items {

/// The one way in which the player's holdings change. Asking after an item that no provider serves throws, unless
/// said otherwise.
class ItemManager final : public Object, public IInitializable {
    ENGINE_TYPE(ItemManager, Object)

    void Inject(Injector& in) override;
    /// Registers the bound providers, which by now are all injected.
    void Initialize() override;

    /// An item that is served already stays with its first provider.
    void Register(const Ref<IItemProvider>& provider);
    void Unregister(const Ref<IItemProvider>& provider);
    bool IsRegistered(const ItemReference& item) const;
    const std::vector<Ref<IItemProvider>>& Providers() const { return _providers; }

    /// Whether the player holds at least this. False for a null, and for an item that is not registered.
    bool Has(const PackPtr& pack) const;
    bool Has(const Packs& packs) const;

    /// The holding of one kind: `Get<UnlimitedPack>(item)->Period()`.
    template <class T>
    std::shared_ptr<const T> Get(const ItemReference& item) const {
        return std::static_pointer_cast<const T>(Get(T::KIND, item));
    }
    PackPtr Get(PackKind kind, const ItemReference& item) const;
    int GetAmount(const ItemReference& item) const;

    /// With `negate`, whether the opposite could be applied: whether a price can be paid.
    bool Check(const PackPtr& pack, bool negate = false) const;
    bool Check(const Packs& packs, bool negate = false) const;
    bool Check(const Transaction& transaction) const { return Check(transaction.Packs); }

    /// All or nothing: false means that no holding has changed and no event was raised.
    bool Apply(const Transaction& transaction);

    /// The item's name for analytics.
    std::string Transcribe(const ItemReference& item) const;
    /// Whether analytics hears of this pack's item. False for one that is not registered.
    bool Track(const Pack& pack) const;

private:
    IItemProvider& ProviderOf(const ItemReference& item) const;
    void Process(const Transaction& transaction);

    Ref<EventDispatcher> _dispatcher;
    std::vector<Ref<IItemProvider>> _providers;
    OrderedMap<ItemReference, Ref<IItemProvider>> _items;
};

} // namespace Core::Items
