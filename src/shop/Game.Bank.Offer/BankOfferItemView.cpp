/*
 * Adds an offer countdown to the shop's item view; the timer is optional.
 */
#include "shop/Game.Bank.Offer/BankOfferItemView.h"

#include "shop/Game.Offers/UI/OfferCountdown.h"

namespace Game::Bank {

void BankOfferItemView::Describe(Fields& field) {
    field("_timer", _timer);
    Super::Describe(field);
}

Task<> BankOfferItemView::OnInitialize(CancellationToken token) {
    co_await Super::OnInitialize(token);
    _model = std::dynamic_pointer_cast<BankItemModelOffer>(Model());
    if (_timer) {
        // A model of another kind leaves _model null, and the countdown is then given no offer.
        Offers::CountDown(*_timer, _model ? Ref<Offers::OfferModel>(_model->OfferModel()) : nullptr);
    }
}

} // namespace Game::Bank
