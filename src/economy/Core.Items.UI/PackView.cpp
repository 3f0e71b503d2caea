/*
 * Shows packs as entries of a list. PackView loads the pack's item, fills its display and then
 * calls OnInitialized, through which ItemDependantPackView adds a state of its own. PackListView
 * acts earlier, when it picks the template for an entry, and may replace it for certain items.
 */
#include "economy/Core.Items.UI/PackView.h"

namespace Core::Items {

void ListedPackDisplay::Describe(Fields& field) {
    field("_container", _container);
    PackDisplay::Describe(field);
}

void ListedPackDisplay::Show(const PackPtr& pack, const std::shared_ptr<Item>& item,
                             Localization::Locale locale) const {
    if (_container) {
        // The state names in the container have to match the class names of the packs, so renaming
        // a pack class also means changing the templates.
        _container->SetState(pack->GetType().Name());
    }
    ShowIcon(item, FormatSpriteData(pack, SpriteID()));
    ShowAmount(pack, locale);
}

void PackView::Describe(Fields& field) {
    _display.Describe(field);
    Super::Describe(field);
}

Task<> PackView::OnInitialize(CancellationToken token) {
    const PackPtr pack = Model();
    // A pack is required here: a null one is stopped before the load. A failed load is not an
    // error, and the amount is still shown.
    const auto item = co_await LoadItem(Require(pack).Reference(), token);
    _display.Show(pack, item, _localization ? _localization->GetLocale() : Localization::Locale::EN);
    OnInitialized(item);
}

void ItemStatePair::Describe(Fields& field) {
    field("_item", Item);
    field("_stateName", StateName);
}

void ItemDependantPackView::Describe(Fields& field) {
    field("_mapping", _mapping);
    field("_dependantStateView", _dependantStateView);
    Super::Describe(field);
}

void ItemDependantPackView::OnInitialized(const std::shared_ptr<Item>& item) {
    // The first pair for the item counts; later duplicates are ignored. An item that has not
    // loaded is treated like one without a pair.
    const auto pair = item ? std::ranges::find(_mapping, item->Reference(), &ItemStatePair::Item) : _mapping.end();
    // A pair may lack a state name, which leaves the view in the state that it had.
    if (pair != _mapping.end() && pair->StateName) {
        _dependantStateView->SetState(*pair->StateName);
    }
}

void PackViewOverride::Describe(Fields& field) {
    field("_itemReference", ItemReference);
    field("_viewReference", ViewReference);
}

TemplateReference PackViewOverride::Find(const std::vector<PackViewOverride>& overrides, const PackPtr& pack) {
    const auto found =
        pack ? std::ranges::find(overrides, pack->Reference(), &PackViewOverride::ItemReference) : overrides.end();
    return found == overrides.end() ? TemplateReference() : found->ViewReference;
}

void PackListView::Describe(Fields& field) {
    field("_overrides", _overrides);
    Super::Describe(field);
}

TemplateReference PackListView::TemplateFor(const UI::ListModel& model) const {
    // Find accepts a null pack and answers with an empty reference, as it does for an item without
    // an override; both fall back to the list's usual template.
    const TemplateReference special = PackViewOverride::Find(_overrides, model.As<PackPtr>());
    return special ? special : Super::TemplateFor(model);
}

} // namespace Core::Items
