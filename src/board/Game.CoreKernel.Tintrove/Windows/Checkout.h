#pragma once

#include "economy/Core.Items/ItemConfig.h"
#include "economy/Core.Items/ItemManager.h"
#include "interfaces/Game.Interface.Bank/IBankManager.h"

namespace Game::CoreKernel::TintroveCore {

/// Takes the price of playing on. When the player is short, it takes nothing, opens the shop and gives false.
class Checkout {
public:
    void Inject(Injector& in);

    bool PayForRevive(int hard) const { return Pay(_itemConfig->Hard, hard, "mb", "buytime", Bank::BankReason::None); }
    bool PayForRetry(int soft) const { return Pay(_itemConfig->Soft, soft, "bid", "retry", Bank::BankReason::User); }

private:
    bool Pay(const Items::ItemReference& currency, int price, std::string source, std::string shopSource,
             Bank::BankReason reason) const;

    Ref<Items::ItemManager> _itemManager;
    Ref<Items::ItemConfig> _itemConfig;
    Ref<Bank::IBankManager> _bankManager;
};

} // namespace Game::CoreKernel::TintroveCore
