/*
 * Fills an image with an item's icon once that has loaded, and in the derived view then names the
 * anchor after the item.
 */
#include "economy/Core.Items.UI/ItemView.h"

#include "economy/Core.Items/TransactionContext.h"

namespace Core::Items {

void ItemView::Describe(Fields& field) {
    field("_image", _image);
}

Task<> ItemView::Initialize(ItemReference item) {
    const auto icon = co_await LoadItemIcon(item);
    if (_image) {
        _image->SetSprite(icon);
    }
}

void ItemViewWithAnchor::Describe(Fields& field) {
    field("_anchor", _anchor);
    Super::Describe(field);
}

Task<> ItemViewWithAnchor::Initialize(ItemReference item) {
    co_await Super::Initialize(item);
    // Reached after the icon has loaded; until then the anchor keeps its former id.
    if (_anchor) {
        _anchor->SetId(AnchorContext::PackAnchor(item));
    }
}

} // namespace Core::Items
