/*
 * Names the stored fields of the shop's items. Each kind adds what it is sold for, then lets
 * BankItem name the shared ones.
 */
#include "shop/Game.Bank/BankItem.h"

namespace Game::Bank {

void BankItem::Describe(Fields& field) {
    field("Type", _type);
    field("ID", _id);
    field("Title", _title);
    field("Icon", _icon);
    field("View", _view);
    field("Sale", _sale);
}

void BankItemReward::Describe(Fields& field) {
    field("Price", Price);
    field("Reward", Reward);
    Super::Describe(field);
}

void BankItemProduct::Describe(Fields& field) {
    field("ProductID", ProductID);
    Super::Describe(field);
}

} // namespace Game::Bank
