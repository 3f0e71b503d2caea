/*
 * Wraps configured items in the models that the shop's views display and its processors sell. The
 * base forwards the look to the item, and the derived models add the price and the reward. A
 * processor later recognises its own models by their class, so the class of a model also decides
 * who sells it.
 */
#pragma once

#include "interfaces/Game.Interface.Bank/IBankItem.h"
#include "shop/Core.Purchasing/Product.h"

namespace Game::Bank {

/// Base of the models that look as a configured item says.
class BankItemModel : public Object, public IBankItemModel {
public:
    // The item must not be null, as the getters use it unchecked.
    explicit BankItemModel(std::shared_ptr<const IBankItem> item) : _item(std::move(item)) {}

    BankItemType Type() const override { return _item->Type(); }
    std::string ID() const override { return _item->ID(); }
    std::string Title() const override { return _item->Title(); }
    TemplateReference Icon() const override { return _item->Icon(); }
    TemplateReference View() const override { return _item->View(); }
    BankSale Sale() const override { return _item->Sale(); }
    // Zero means that there is no value to show: the view leaves its sale text alone.
    int SaleValue() const override { return 0; }
    bool IsActive() const override { return true; }

private:
    std::shared_ptr<const IBankItem> _item;
};

/// A model whose price is the store's.
class IBankItemModelProduct {
public:
    virtual ~IBankItemModelProduct() = default;
    /// May be null.
    virtual const Purchasing::Product* GetProduct() const = 0;
};

// Keeps its own copy of the product, so the price and reward stay as they were when the model was
// generated.
class BankItemModelProduct final : public BankItemModel, public IBankItemModelProduct {
public:
    BankItemModelProduct(std::shared_ptr<const IBankItem> item, Purchasing::Product product)
        : BankItemModel(std::move(item)), _product(std::move(product)) {}

    // Points into this model and is valid only as long as the model lives.
    const Purchasing::Product* GetProduct() const override { return &_product; }
    int SaleValue() const override { return _product.Discount; }
    std::shared_ptr<Rewards::Reward> GetReward() const override { return _product.Reward; }

private:
    Purchasing::Product _product;
};

class BankItemModelReward : public BankItemModel, public IBankItemModelReward {
public:
    // Takes any item class that has a Price and a Reward and converts to IBankItem, so other items
    // can reuse this model without sharing a base with BankItemReward.
    template <class TItem>
    explicit BankItemModelReward(const std::shared_ptr<TItem>& item)
        : BankItemModel(item), _price(item->Price), _reward(item->Reward) {}

    Items::PackPtr Price() const final { return _price; }
    std::shared_ptr<Rewards::Reward> GetReward() const final { return _reward; }

private:
    Items::PackPtr _price;
    std::shared_ptr<Rewards::Reward> _reward;
};

} // namespace Game::Bank
