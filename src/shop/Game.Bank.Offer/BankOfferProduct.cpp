/*
 * Names the fields of the two offer types for the engine, their own first and then the base
 * class's.
 */
#include "shop/Game.Bank.Offer/BankOfferProduct.h"

namespace Game::Bank {

void BankOfferProduct::Describe(Fields& field) {
    field("ProductID", ProductID);
    Super::Describe(field);
}

void BankPromotionVisual::Describe(Fields& field) {
    field("Items", Items).Polymorphic();
    field("PromoteRequirements", PromoteRequirements).Polymorphic();
    Super::Describe(field);
}

} // namespace Game::Bank
