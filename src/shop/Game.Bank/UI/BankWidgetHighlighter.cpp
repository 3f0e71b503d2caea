/*
 * Highlights a counter for one second when a show request names its item; requests without an item
 * are ignored.
 */
#include "shop/Game.Bank/UI/BankWidgetHighlighter.h"

namespace Game::Bank {

Task<> BankWidgetHighlighter::OnShowRequest(BankEvent event) {
    if (event.ScrollTo && event.ScrollTo == _itemWidget->GetItem()) {
        _itemWidget->Highlight(true);
        co_await Delay(1, DestroyToken());
        _itemWidget->Highlight(false);
    }
}

} // namespace Game::Bank
