#pragma once

#include "shop/Game.Bank.Offer/BankOfferProduct.h"
#include "shop/Game.Bank/BankItemModel.h"
#include "shop/Game.Offers/OfferModel.h"

namespace Game::Bank {

/// A product of a live offer in the shop. The shop holds the offer while it lists it.
class BankItemModelOffer final : public BankItemModel, public IBankItemModelProduct, public IBankItemMutexModel {
public:
    BankItemModelOffer(Offers::OfferModelPtr offerModel, std::shared_ptr<const BankOfferProduct> item,
                       Offers::OfferProductPtr offerProduct)
        : BankItemModel(std::move(item)), _offerModel(std::move(offerModel)), _offerProduct(std::move(offerProduct)) {}

    const Offers::OfferModelPtr& OfferModel() const { return _offerModel; }
    const Offers::OfferProductPtr& OfferProduct() const { return _offerProduct; }

    int SaleValue() const override { return 0; }
    std::shared_ptr<Rewards::Reward> GetReward() const override { return _offerProduct->GetReward(); }
    /// Until the offer ends or this product is bought out.
    bool IsActive() const override;
    /// Null unless it is sold for real money.
    const Purchasing::Product* GetProduct() const override;
    void SetMutex(bool held) override { _offerModel->SetMutex(held); }

private:
    Offers::OfferModelPtr _offerModel;
    Offers::OfferProductPtr _offerProduct;
};

} // namespace Game::Bank
