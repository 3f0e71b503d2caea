/*
 * Fills a section of the shop with item views and brings them in. Spawn must finish before
 * Animate: it filters the bank's items, creates their views and keeps the section transparent, and
 * Animate then reveals it and starts each view. The carousel variant repeats short lists and
 * passes both counts to its scroll.
 */
#include "shop/Game.Bank/UI/BankItemContainer.h"

#include "shop/Game.Bank/UI/BankItemView.h"
#include "ui/Core.UI/Windows/WindowModel.h"

namespace Game::Bank {

TemplateReference BankItemListView::TemplateFor(const UI::ListModel& model) const {
    // The list's models must hold a shared pointer to IBankItemModel, as this conversion expects
    // exactly that type.
    const TemplateReference view = model.As<std::shared_ptr<IBankItemModel>>()->View();
    return view.IsReferenceExist() ? view : Super::TemplateFor(model);
}

void BankItemContainer::Describe(Fields& field) {
    field("_listView", _listView);
    field("_canvasGroup", _canvasGroup);
    field("_animator", _animator);
    field("_type", _type);
    field("_animationDelay", _animationDelay);
}

Task<> BankItemContainer::Spawn(std::shared_ptr<IBankModel> bank, CancellationToken token) {
    BankItemModels items = bank->GetItems();
    std::erase_if(items, [&](const auto& item) { return !item->IsActive() || item->Type() != _type; });
    // Decided before the views are spawned, and on each Spawn anew, so a section comes back once
    // it has items again.
    Owner().SetActive(!items.empty());
    if (_canvasGroup) {
        _canvasGroup->SetAlpha(0);
    }
    const BankItemModels cells = Cells(items);
    co_await _listView->Spawn(cells, token);
    for (const Ref<BankItemView>& view : _listView->ActiveInstances<BankItemView>()) {
        // The views exist only after the list has spawned. Until a view has its bank, its purchase
        // action does nothing.
        view->SetBank(bank);
    }
    // An empty section skips this, so the carousel is not set up with zero items.
    if (!items.empty()) {
        OnReady(static_cast<int>(items.size()), static_cast<int>(cells.size()));
    }
}

Task<> BankItemContainer::Animate(bool instant, CancellationToken token) {
    if (_animator) {
        _animator->SetTrigger(instant ? "Refresh" : "Enable");
    }
    if (_canvasGroup) {
        _canvasGroup->SetAlpha(1);
    }
    if (!instant) {
        co_await NextFrame(token);
    }
    // Without a delay the views come in together, rather than a frame apart, which on a slow phone would keep a
    // long carousel, and every section after it, out of sight for longer than the window takes to fade in.
    for (const Ref<BankItemView>& view : _listView->ActiveInstances<BankItemView>()) {
        // The delay precedes each view, the first included: six views at 0.05 seconds take about
        // 0.3 seconds in all. An instant refresh has no waits.
        if (!instant && _animationDelay > 0) {
            co_await Delay(_animationDelay, token);
        }
        view->Show(instant);
    }
}

void BankBundlesContainer::Describe(Fields& field) {
    field("_infiniteScroll", _infiniteScroll);
    field("_minCount", _minCount);
    Super::Describe(field);
}

void BankBundlesContainer::Subscribe(Handlers& on) {
    // Auto-scrolling is held from the start of showing to the end of hiding, so the two handlers
    // must stay paired.
    on(UI::WindowEvent::SHOW_INITIATION, &BankBundlesContainer::Lock);
    on(UI::WindowEvent::HIDE_COMPLETION, &BankBundlesContainer::Unlock);
}

BankItemModels BankBundlesContainer::Cells(BankItemModels items) {
    BankItemModels cells = items;
    const int count = static_cast<int>(items.size());
    // A single item is not repeated. With a minimum of 6, two items get three more copies and make
    // 8 cells, and four items get two more and make 12. Whole sets are added, so the sequence
    // stays unbroken where the loop closes.
    if (!_infiniteScroll->IsSimple() && count >= 2 && count < _minCount) {
        for (int added = 0; added < _minCount; added += count) {
            cells.insert(cells.end(), items.begin(), items.end());
        }
    }
    return cells;
}

} // namespace Game::Bank
