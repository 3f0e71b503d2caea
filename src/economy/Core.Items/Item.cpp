/*
 * Covers an item's data, its icon variants, and ways to load it that turn a failed load into null.
 */
#include "economy/Core.Items/Item.h"

namespace Core::Items {

std::string ItemReference::AnalyticsName() const {
    return IsReferenceExist() ? Load()->AnalyticsName() : "";
}

void Item::Describe(Fields& field) {
    field("_sprite", _sprite);
    field("_sprites", _sprites);
    field("_analyticsName", _analyticsName);
}

SpriteData Item::GetSpriteData(std::string_view id) const {
    const auto found = std::ranges::find(_sprites, id, &SpriteData::ID);
    // A copy, so filling in the default sprite does not alter the asset. A variant without a
    // sprite keeps its other settings, such as its scale.
    SpriteData data = found == _sprites.end() ? SpriteData() : *found;
    if (!data.Sprite) {
        data.Sprite = _sprite;
    }
    return data;
}

Task<std::shared_ptr<Sprite>> LoadItemIcon(ItemReference item, CancellationToken token) {
    try {
        co_return (co_await item.LoadAsync(token))->GetSprite();
    } catch (const AssetError&) {
        co_return nullptr;
    }
}

Task<> ItemLoader::Load(CancellationToken token) {
    if (!_reference.IsReferenceValid()) {
        co_return;
    }
    const auto loading = _reference.LoadAsync(token);
    // True when the load did not succeed. Dispose then clears the reference too, so a later Load
    // returns at once instead of trying again.
    if (co_await loading.Settled()) {
        Dispose();
    } else {
        _item = loading.Result();
    }
}

void ItemLoader::Dispose() {
    _item = nullptr;
    _reference = {};
}

} // namespace Core::Items
