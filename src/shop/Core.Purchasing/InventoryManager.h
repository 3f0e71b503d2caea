#pragma once

#include "app/Core.Setup/ISetupable.h"
#include "economy/Core.Rewards/RewardManager.h"
#include "interfaces/Core.Interface.GameState/IGameStateHolder.h"
#include "shop/Core.Purchasing/Inventory.h"
#include "shop/Core.Purchasing/PurchasingSettings.h"

namespace Core::Purchasing {

/// A buyer, which takes the purchases that the store completes while nobody waits for them.
class IInventoryHandler {
public:
    virtual ~IInventoryHandler() = default;
    /// The source of its purchases.
    virtual std::string ID() const = 0;
    /// Lower is asked first.
    virtual int Priority() const = 0;
    /// Whether it accepts the purchase. The reward is not its business.
    virtual bool Handle(const Purchase& purchase) = 0;
};

/// Remembers the purchases that were begun, so that a late delivery finds its buyer. It saves late in the frame.
class InventoryManager final : public Object, public ISetupable, public ILateTickable {
    ENGINE_TYPE(InventoryManager, Object)

    static constexpr std::string_view INVENTORY_FILE = "Inventory.json";

    void Inject(Injector& in) override;
    SetupAttribute Attribute() const override { return {{SetupID::Inventory}, {}}; }
    Task<bool> Setup() override;
    void LateTick() override;

    PurchasePtr GetPurchase(std::string_view productID) const { return Require(_inventory).GetPurchase(productID); }
    void AddProduct(const Product& product) { Change().AddProduct(product); }
    void AddPurchase(PurchasePtr purchase);
    void RemovePurchase(const PurchasePtr& purchase) { Change().RemovePurchase(purchase); }

    /// For a delivery that nobody waits for: tells its buyer, and stores its reward. Throws for an unknown product.
    PurchasePtr ProcessPurchase(const std::string& productID);

    /// It is offered its unhandled purchases at once.
    void AddHandler(Ref<IInventoryHandler> handler);
    void RemoveHandler(const Ref<IInventoryHandler>& handler) { std::erase(_handlers, handler); }

private:
    Inventory& Change();
    PurchasePtr CreatePurchase(const std::string& productID) const;
    void HandlePurchase(const PurchasePtr& purchase);
    void ProcessUnhandled(IInventoryHandler& handler);

    Ref<Rewards::RewardManager> _rewardManager;
    Ref<IGameStateHolder> _stateHolder;
    Ref<PurchasingSettings> _settings;
    std::vector<Ref<IInventoryHandler>> _handlers;
    /// None until it has been read.
    std::optional<Inventory> _inventory;
    bool _dirty = false;
};

} // namespace Core::Purchasing
