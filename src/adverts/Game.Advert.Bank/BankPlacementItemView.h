#pragma once

#include "adverts/Core.Advert/UI/AdvertPlacementView.h"
#include "shop/Game.Bank/UI/BankItemView.h"

namespace Game::Bank {

/// The shop's advert item, whose button follows the placement's status.
class BankPlacementItemView final : public BankItemView {
    ENGINE_TYPE(BankPlacementItemView, BankItemView)

    void Describe(Fields& field) override;

private:
    Task<> OnInitialize(CancellationToken token) override;
    void OnShow() override { _advertView->Display(); }
    void OnPurchased() override;

    Ref<Advert::AdvertPlacementView> _advertView;
};

} // namespace Game::Bank
