#pragma once

#include "economy/Core.Items/IItemProvider.h"

namespace Core::Items {

/// An item that refills by one in every interval, up to a maximum.
struct RechargeableConfig {
    void Describe(Fields& field);

    ItemReference Item;
    /// In seconds.
    int Interval = 0;
    int Maximum = 0;
    /// An unlimited pack of the item also fills it up.
    bool Restore = false;
    /// When a raised maximum expires, what it allowed is taken back.
    bool Cleanup = false;
    bool IgnoreAnalytics = false;
};

/// A catalogue of items.
class AbstractItemConfig : public Asset {
    ENGINE_TYPE(AbstractItemConfig, Asset)

    void Describe(Fields& field) override;

    ItemList Items;
    std::vector<RechargeableConfig> Rechargeables;
    /// What a new profile receives.
    Packs InitialItems;
};

/// The main catalogue, which also says which items are the currencies.
class ItemConfig : public AbstractItemConfig {
    ENGINE_TYPE(ItemConfig, AbstractItemConfig)

    void Describe(Fields& field) override;

    ItemReference Soft;
    ItemReference Hard;
    ItemReference Meta;
};

/// One list of every catalogue, joined in their order.
template <class T>
std::vector<T> Gather(const std::vector<Ref<ItemConfig>>& configs, std::vector<T> AbstractItemConfig::* list) {
    std::vector<T> all;
    for (const Ref<ItemConfig>& config : configs) {
        std::ranges::copy((*config).*list, std::back_inserter(all));
    }
    return all;
}

} // namespace Core::Items
