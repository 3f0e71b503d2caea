/*
 * Puts the item system into the container and registers its types for the registry. Install loads
 * the catalogue and binds it as an instance, from which the provider learns its items and the
 * initializer its first grants. Two local helpers complete the setup: one grants a new profile its
 * items, the other loads the item assets.
 */
#include "economy/Core.Items/ItemsInstaller.h"

#include "app/Core.Setup/ISetupable.h"
#include "economy/Core.Items/ItemCheats.h"
#include "economy/Core.Items/ItemProvider.h"
#include "economy/Core.Items/ItemTracker.h"
#include "economy/Core.Items/Recharge/RechargeManager.h"
#include "economy/Core.Items/RequirementItemCheck.h"
#include "interfaces/Core.Interface.Profile/IProfileInitializer.h"

namespace Core::Items {
namespace {

/// Grants a new profile its first items.
class ItemInitializer final : public Object, public IProfileInitializer {
public:
    void Inject(Injector& in) override {
        in(_itemManager);
        in.All(_configs);
    }

    void Initialize() override {
        // Granted as an ordinary transaction, so it passes the same check and raises the same
        // events as later changes. The provider must be registered with the manager by then, or
        // the check throws for the unserved items.
        _itemManager->Apply({Gather(_configs, &AbstractItemConfig::InitialItems), TransactionSource::INITIAL});
    }

private:
    Ref<ItemManager> _itemManager;
    std::vector<Ref<ItemConfig>> _configs;
};

/// The asset catalogue finds items by GUID as it is; this loads them, and holds them for the whole run.
class ItemSetupable final : public Object, public ISetupable {
    ENGINE_TYPE(ItemSetupable, Object)

    void Inject(Injector& in) override { in.All(_providers); }
    SetupAttribute Attribute() const override { return {.Grant = {SetupID::Items}}; }

    Task<bool> Setup() override {
        for (const auto& provider : _providers) {
            // Goes through the providers and not the catalogues, so items of other bound providers
            // are loaded as well.
            std::ranges::transform(provider->GetItems(), std::back_inserter(_items), &ItemReference::Load);
        }
        co_return true;
    }

private:
    std::vector<Ref<IItemProvider>> _providers;
    // These shared pointers are what keeps the loaded items alive.
    std::vector<std::shared_ptr<Item>> _items;
};

} // namespace

void ItemsInstaller::RegisterTypes(TypeRegistry& types) {
    types.Add<Item, ItemConfig>();
    types.AddPolymorphs<ConsumablePack, TransientPack, UnlimitedPack, PermanentPack, RechargedPack, ItemProfile,
                        RechargeableProfile, RequirementItemCheck>();
}

void ItemsInstaller::Install(Container& container) {
    // Loaded during installation, so the asset must be available by then.
    container.BindInstance(Assets::Load<ItemConfig>(_catalogue));
    container.Bind<ItemProvider>();
    container.Bind<ItemManager>();
    container.Bind<ItemCheats>();
    // The tracker works only by listening for events, so it is created up front and does not wait
    // to be asked for.
    container.Bind<ItemTracker>().Eager();
    container.Bind<ItemSetupable>();
    container.Bind<ItemInitializer>();
    container.Bind<ItemRequirementChecker>();
    container.Bind<RechargeManager>();
}

} // namespace Core::Items
