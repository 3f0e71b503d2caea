/*
 * Asks the offer afresh at each call whether its product is still open, and finds the money
 * product by the offer product's type.
 */
#include "shop/Game.Bank.Offer/BankItemModelOffer.h"

namespace Game::Bank {

bool BankItemModelOffer::IsActive() const {
    return !_offerModel->IsFulfill() && !_offerModel->IsProductPurchased(*_offerProduct);
}

const Purchasing::Product* BankItemModelOffer::GetProduct() const {
    const auto* forMoney = dynamic_cast<const Offers::OfferProductIAP*>(_offerProduct.get());
    return forMoney ? &forMoney->Product : nullptr;
}

} // namespace Game::Bank
