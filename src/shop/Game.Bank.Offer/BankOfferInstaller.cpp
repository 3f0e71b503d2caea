/*
 * Registers the shop's offer view and its polymorphic offer types, and binds the processor that
 * lists and sells the offers' products as eager.
 */
#include "shop/Game.Bank.Offer/BankOfferInstaller.h"

#include "shop/Game.Bank.Offer/BankOfferItemView.h"
#include "shop/Game.Bank.Offer/BankOfferProcessor.h"

namespace Game::Bank {

void BankOfferInstaller::RegisterTypes(TypeRegistry& types) {
    types.Add<BankOfferItemView>();
    types.AddPolymorphs<BankOfferProduct, BankPromotionVisual>();
}

void BankOfferInstaller::Install(Container& container) {
    container.Bind<BankOfferProcessor>().Eager();
}

} // namespace Game::Bank
