/*
 * Charges a price by applying it as a negative amount, so 900 becomes -900, and takes a refusal to
 * mean that the player is short.
 */
#include "board/Game.CoreKernel.Tintrove/Windows/Checkout.h"

namespace Game::CoreKernel::TintroveCore {

void Checkout::Inject(Injector& in) {
    in(_itemManager);
    in(_itemConfig);
    in.Optional(_bankManager);
}

bool Checkout::Pay(const Items::ItemReference& currency, int price, std::string source, std::string shopSource,
                   Bank::BankReason reason) const {
    if (_itemManager->Apply({Items::Consumable(currency, -price), std::move(source)})) {
        return true;
    }
    // The bank is optional. Opening it doesn't repeat the payment, so the player has to ask again.
    if (_bankManager) {
        _bankManager->Show(std::move(shopSource), reason, Bank::BankOption::ShowClose, currency);
    }
    return false;
}

} // namespace Game::CoreKernel::TintroveCore
