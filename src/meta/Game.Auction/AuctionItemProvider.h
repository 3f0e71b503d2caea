#pragma once

#include "economy/Core.Items/ItemProvider.h"

namespace Game::Auction {

/// The finds that levels drop.
class AuctionItemConfig final : public Items::AbstractItemConfig {
    ENGINE_TYPE(AuctionItemConfig, Items::AbstractItemConfig)
};

/// Serves the finds as ordinary consumables, in the common item record.
class AuctionItemProvider final : public Items::AbstractItemProvider {
    ENGINE_TYPE(AuctionItemProvider, Items::AbstractItemProvider)

    void Inject(Injector& in) override;

    Items::ItemList GetItems() const override { return _config->Items; }
    Items::ItemList Consumable() const override { return GetItems(); }

    /// Every find counts as rare.
    bool IsRareItem(const Items::ItemReference& reference) const {
        return std::ranges::count(_config->Items, reference) > 0;
    }
    /// Empty when the catalogue is.
    Items::ItemReference GetRandomItem() const;

private:
    Items::ItemProfile& GetProfile() const override { return *_profileManager->Get<Items::ItemProfile>(); }

    Ref<AuctionItemConfig> _config;
};

} // namespace Game::Auction
