/*
 * Connects the shop item to the advert button by giving it the placement behind the model; a model
 * of another type leaves the button without one.
 */
#include "adverts/Game.Advert.Bank/BankPlacementItemView.h"

#include "adverts/Game.Advert.Bank/BankPlacement.h"

namespace Game::Bank {

void BankPlacementItemView::Describe(Fields& field) {
    field("_advertView", _advertView);
    Super::Describe(field);
}

Task<> BankPlacementItemView::OnInitialize(CancellationToken token) {
    if (const auto model = std::dynamic_pointer_cast<BankItemModelAdvert>(Model())) {
        _advertView->Initialize(model->Placement);
    }
    return Super::OnInitialize(std::move(token));
}

void BankPlacementItemView::OnPurchased() {
    // Refreshed first, because Display reports the status stored by the last refresh.
    _advertView->Refresh();
    _advertView->Display();
}

} // namespace Game::Bank
