#pragma once

#include "foundation/Core.Common/AssetReference.h"
#include "foundation/Core.Common/SpriteData.h"

namespace Core::Items {

class Item;

/// How everything but the item's own views knows an item.
class ItemReference : public AssetReference<Item> {
public:
    using AssetReference::AssetReference;

    /// Empty for an item that the asset catalogue does not have.
    std::string AnalyticsName() const;
};

/// Anything that the player can hold: a currency, a booster, a right, a find. Its file pins its GUID.
class Item : public ReferencedAsset<ItemReference> {
    ENGINE_TYPE(Item, Asset)

    void Describe(Fields& field) override;

    const std::shared_ptr<Sprite>& GetSprite() const { return _sprite; }
    const std::string& AnalyticsName() const { return _analyticsName; }
    /// The variant of the icon with this id. The icon itself stands in for a variant or a sprite that is missing.
    SpriteData GetSpriteData(std::string_view id) const;

private:
    std::shared_ptr<Sprite> _sprite;
    std::vector<SpriteData> _sprites;
    std::string _analyticsName;
};

/// Null for an item that does not load.
Task<std::shared_ptr<Sprite>> LoadItemIcon(ItemReference item, CancellationToken token = {});

/// Holds one item's asset for a view.
class ItemLoader final : public Object {
public:
    explicit ItemLoader(ItemReference reference) : _reference(std::move(reference)) {}

    /// Never fails: a load that fails or is cancelled leaves the loader without an item.
    Task<> Load(CancellationToken token = {});
    const std::shared_ptr<Item>& Get() const { return _item; }
    void Dispose();

private:
    ItemReference _reference;
    std::shared_ptr<Item> _item;
};

} // namespace Core::Items
