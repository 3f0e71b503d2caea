/*
 * Puts an item's sprite and a pack's formatted amount into whichever of the two widgets is set.
 */
#include "economy/Core.Items.UI/PackDisplay.h"

#include "engine/scene/Entity.h"

namespace Core::Items {

void PackDisplay::Describe(Fields& field) {
    field("_image", _image);
    field("_spriteID", _spriteID);
    field("_label", _label);
    field("_format", _format);
}

void PackDisplay::ShowIcon(const std::shared_ptr<Item>& item, std::string_view spriteID) const {
    if (!item || !_image) {
        return;
    }
    const SpriteData data = item->GetSpriteData(spriteID);
    if (data.Sprite) {
        _image->SetSprite(data.Sprite);
    }
    if (data.SetNativeSize) {
        _image->SetNativeSize();
    }
    // A scale of 0 means that none is given: the entity keeps its own scale instead of vanishing.
    if (!Approximately(data.Scale, 0)) {
        _image->Owner().SetLocalScale({data.Scale, data.Scale, 1});
    }
}

void PackDisplay::ShowAmount(const PackPtr& pack, Localization::Locale locale) const {
    if (_label) {
        _label->SetText(FormatExtensions::Format(pack, _format, locale));
    }
}

Task<std::shared_ptr<Item>> LoadItem(ItemReference reference, CancellationToken token) {
    const auto loader = std::make_shared<ItemLoader>(reference);
    // Load does not throw when the asset fails, it leaves the loader empty; so the result is null
    // and callers need no handler.
    co_await loader->Load(token);
    co_return loader->Get();
}

} // namespace Core::Items
