#pragma once

#include "shop/Core.Purchasing/Product.h"

namespace Game::Offers {

/// One thing that an offer sells. Only the members in the field table are stored.
class OfferProduct : public Object {
    ENGINE_TYPE(OfferProduct, Object)

    void Describe(Fields& field) override;

    /// What the player gets.
    virtual std::shared_ptr<Rewards::Reward> GetReward() const = 0;
    /// A new product in which one reward entry is replaced; this one stays as it is.
    virtual std::shared_ptr<OfferProduct> Replace(const Rewards::RewardEntry& origin,
                                                  std::shared_ptr<Rewards::RewardEntry> target) const = 0;

    std::string ID;
    /// How often it can be bought; 0 or less means any number of times.
    int Limit = 1;

protected:
    OfferProduct() = default;
    OfferProduct(std::string id, int limit) : ID(std::move(id)), Limit(limit) {}
};

using OfferProductPtr = std::shared_ptr<OfferProduct>;
using OfferProducts = std::vector<OfferProductPtr>;

/// Paid with the game's own currencies.
class OfferProductPack : public OfferProduct {
    ENGINE_TYPE(OfferProductPack, OfferProduct)

    OfferProductPack() = default;
    OfferProductPack(std::string id, int limit, Items::Packs price = {},
                     std::shared_ptr<Rewards::Reward> reward = std::make_shared<Rewards::Reward>())
        : OfferProduct(std::move(id), limit), Price(std::move(price)), Reward(std::move(reward)) {}

    void Describe(Fields& field) override;

    std::shared_ptr<Rewards::Reward> GetReward() const override { return Reward; }
    /// Always a plain pack, whatever the kind.
    std::shared_ptr<OfferProduct> Replace(const Rewards::RewardEntry& origin,
                                          std::shared_ptr<Rewards::RewardEntry> target) const override;

    /// What the player spends; none makes it free.
    Items::Packs Price;
    std::shared_ptr<Rewards::Reward> Reward = std::make_shared<Rewards::Reward>();
};

/// A pack that designers can tell apart; it behaves as one.
class OfferProductBonus final : public OfferProductPack {
    ENGINE_TYPE(OfferProductBonus, OfferProductPack)

    using OfferProductPack::OfferProductPack;
};

/// A product sold for real money.
class IOfferProductIAP {
public:
    virtual ~IOfferProductIAP() = default;

    virtual const Purchasing::Product& GetProduct() const = 0;
};

class OfferProductIAP : public OfferProduct, public IOfferProductIAP {
    ENGINE_TYPE(OfferProductIAP, OfferProduct)

    OfferProductIAP() = default;
    OfferProductIAP(std::string id, int limit, Purchasing::Product product)
        : OfferProduct(std::move(id), limit), Product(std::move(product)) {}

    void Describe(Fields& field) override;

    const Purchasing::Product& GetProduct() const override { return Product; }
    std::shared_ptr<Rewards::Reward> GetReward() const override { return Product.Reward; }
    std::shared_ptr<OfferProduct> Replace(const Rewards::RewardEntry& origin,
                                          std::shared_ptr<Rewards::RewardEntry> target) const override;

    Purchasing::Product Product;
};

} // namespace Game::Offers
