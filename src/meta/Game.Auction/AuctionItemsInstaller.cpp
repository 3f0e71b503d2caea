/*
 * Loads the catalogue of finds and binds what works on it: the provider, the inventory controller
 * and an initializer that gives a new profile its first finds.
 */
#include "meta/Game.Auction/AuctionItemsInstaller.h"

#include "interfaces/Core.Interface.Profile/IProfileInitializer.h"
#include "meta/Game.Auction/InventoryController.h"

namespace Game::Auction {

namespace {

/// Grants a new profile its first finds.
class AuctionItemInitializer final : public Object, public IProfileInitializer {
public:
    void Inject(Injector& in) override {
        in(_itemManager);
        in(_config);
    }

    // The finds are granted as a transaction through the item manager, under a source of their
    // own, rather than written into the profile directly. Without initial finds no transaction is
    // made at all.
    void Initialize() override {
        if (!_config->InitialItems.empty()) {
            _itemManager->Apply({_config->InitialItems, Items::TransactionSource::INITIAL});
        }
    }

private:
    Ref<Items::ItemManager> _itemManager;
    Ref<AuctionItemConfig> _config;
};

} // namespace

void AuctionItemsInstaller::RegisterTypes(TypeRegistry& types) {
    types.Add<AuctionItemConfig>();
    types.AddPolymorphs<AuctionProfile>();
}

void AuctionItemsInstaller::Install(Container& container) {
    // One loaded instance serves both the provider and the initializer, so the two see the same
    // catalogue.
    container.BindInstance(Assets::Load<AuctionItemConfig>("settings/auction/AuctionItemConfig"));
    // Eager, as is the controller below, so that neither waits for a first request to be built.
    container.Bind<AuctionItemProvider>().Eager();
    container.Bind<InventoryController>().Eager();
    container.Bind<AuctionItemInitializer>();
}

} // namespace Game::Auction
