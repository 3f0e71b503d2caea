/*
 * Draws single reward entries and the list that holds them. An entry loads its pack's item and
 * hands both to its display; from ShowInitiation to HideCompletion its icon is registered as the
 * anchor of that pack. The list can drop hidden entries before it spawns, then picks a template
 * for each of the rest.
 */
#include "economy/Core.Rewards/UI/RewardEntryView.h"

#include "economy/Core.Items/TransactionContext.h"
#include "ui/Core.UI/Layout/AnchorManager.h"

namespace Core::Rewards {

void RewardEntryView::Describe(Fields& field) {
    _display.Describe(field);
    Super::Describe(field);
}

void RewardEntryView::ShowInitiation() {
    _anchor = UI::AnchorManager::VerifyId(Items::AnchorContext::PackAnchor(Require(Model()->Pack()).Reference()));
    if (Entity* icon = _display.Icon()) {
        UI::AnchorManager::Register(_anchor, icon);
    }
}

// RewardScreen may call this after a hide and again on release; the exchange empties _anchor, so
// the old id is unregistered only once.
void RewardEntryView::HideCompletion() {
    UI::AnchorManager::Unregister(std::exchange(_anchor, {}));
}

Task<> RewardEntryView::OnInitialize(CancellationToken token) {
    const Items::PackPtr pack = Require(Model()).Pack();
    const auto item = co_await Items::LoadItem(Require(pack).Reference(), token);
    _display.Show(pack, item);
    co_await OnInitialized(item, token);
}

void RewardListView::Describe(Fields& field) {
    field("_specialElement", _specialElement);
    field("_overrides", _overrides);
    field("_hideHidden", _hideHidden);
    Super::Describe(field);
}

Task<> RewardListView::Spawn(Reward::EntryList entries, CancellationToken token) {
    if (_hideHidden) {
        // An entry without a view counts as visible. The list was passed by value, so the caller's
        // copy keeps its hidden entries.
        std::erase_if(entries, [](const auto& entry) { return entry->View && entry->View->Hidden; });
    }
    return Super::Spawn(entries, std::move(token));
}

TemplateReference RewardListView::TemplateFor(const UI::ListModel& model) const {
    const auto entry = model.As<std::shared_ptr<RewardEntry>>();
    if (TemplateReference forItem = Items::PackViewOverride::Find(_overrides, Require(entry).Pack())) {
        return forItem;
    }
    if (entry->View && entry->View->Reference.IsReferenceExist()) {
        return entry->View->Reference;
    }
    // Reached also by a view whose reference does not exist. A special view with an existing
    // reference never gets here.
    return entry->View && entry->View->Special ? _specialElement : Super::TemplateFor(model);
}

} // namespace Core::Rewards
