/*
 * Holds what a designer sets for one shop item: the shared look in the base class, the means of
 * payment in the derived ones. The processors tell the kinds apart by their class, not by the type
 * value.
 */
#pragma once

#include "interfaces/Game.Interface.Bank/IBankItem.h"

namespace Game::Bank {

/// Base of the items that a shop's configuration lists.
class BankItem : public Object, public IBankItem {
    ENGINE_TYPE(BankItem, Object)

    void Describe(Fields& field) override;

    BankItemType Type() const final { return _type; }
    std::string ID() const final { return _id; }
    std::string Title() const final { return _title; }
    TemplateReference Icon() const final { return _icon; }
    TemplateReference View() const final { return _view; }
    BankSale Sale() const final { return _sale; }

protected:
    BankItemType _type = BankItemType::Bundle;
    // Segments list items by this id, so an item whose id is in no segment is not shown.
    std::string _id;
    std::string _title;
    TemplateReference _icon;
    // Without an existing reference the list falls back to its default template.
    TemplateReference _view;
    BankSale _sale = BankSale::None;
};

/// Sold for a currency.
class BankItemReward final : public BankItem {
    ENGINE_TYPE(BankItemReward, BankItem)

    void Describe(Fields& field) override;

    // If either this or the reward is null, no model is made and the item stays out of the shop.
    std::shared_ptr<const Items::ConsumablePack> Price;
    std::shared_ptr<Rewards::Reward> Reward;
};

/// Sold for real money.
class BankItemProduct final : public BankItem {
    ENGINE_TYPE(BankItemProduct, BankItem)

    void Describe(Fields& field) override;

    std::string ProductID;
};

} // namespace Game::Bank
