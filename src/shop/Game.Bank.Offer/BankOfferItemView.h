#pragma once

#include "shop/Game.Bank.Offer/BankItemModelOffer.h"
#include "shop/Game.Bank/UI/BankItemView.h"
#include "ui/Core.UI/Controls/Timer.h"

namespace Game::Bank {

/// An offer's product in the shop, with the time that the offer has left.
class BankOfferItemView final : public BankItemView {
    ENGINE_TYPE(BankOfferItemView, BankItemView)

    void Describe(Fields& field) override;

private:
    Task<> OnInitialize(CancellationToken token) override;

    Ref<UI::Timer> _timer;
    std::shared_ptr<BankItemModelOffer> _model;
};

} // namespace Game::Bank
