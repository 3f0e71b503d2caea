/*
 * Shows a single pack outside a list and names its anchor after the pack's item.
 */
#include "economy/Core.Items.UI/SinglePackView.h"

#include "economy/Core.Items/TransactionContext.h"

namespace Core::Items {

void SinglePackView::Describe(Fields& field) {
    _display.Describe(field);
    field("_anchor", _anchor);
}

Task<> SinglePackView::Initialize(PackPtr pack, CancellationToken token) {
    if (!pack) {
        co_return;
    }
    if (_anchor) {
        // Set before the load is awaited, so that the anchor can be found while the icon is still
        // loading.
        _anchor->SetId(AnchorContext::PackAnchor(pack->Reference()));
    }
    const auto item = co_await LoadItem(pack->Reference(), token);
    _display.ShowIcon(item, _display.SpriteID());
    ShowAmount(pack);
}

} // namespace Core::Items
