#pragma once

#include "economy/Core.Rewards/Reward.h"

namespace Core::Purchasing {

/// What can be bought for real money. It is a value: copies share a reward that nobody changes.
struct Product {
    void Describe(Fields& field);

    Product Add(std::shared_ptr<Rewards::RewardEntry> entry) const {
        return {ID, USD, Discount, Reward->Add(std::move(entry))};
    }
    Product Replace(const Rewards::RewardEntry& origin, std::shared_ptr<Rewards::RewardEntry> target) const {
        return {ID, USD, Discount, Reward->Replace(origin, std::move(target))};
    }
    Product Clone() const { return {ID, USD, Discount, Reward->Clone()}; }
    /// The amount of the reward's consumable pack of this item, or without one of its first. 0 if there is none.
    int Evaluate(const Items::ItemReference& reference = {}) const;

    /// In the game's own id space.
    std::string ID;
    float USD = 0;
    /// Only for show.
    int Discount = 0;
    std::shared_ptr<Rewards::Reward> Reward = std::make_shared<Rewards::Reward>();
};

/// The first with this id.
std::optional<Product> FindProduct(const std::vector<Product>& products, std::string_view productID);

class IProductConfig {
public:
    virtual ~IProductConfig() = default;
    virtual const std::vector<Product>& Products() const = 0;
    std::optional<Product> GetProduct(std::string_view productID) const { return FindProduct(Products(), productID); }
};

} // namespace Core::Purchasing
