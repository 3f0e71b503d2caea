#pragma once

#include "shop/Game.Bank/BankItem.h"
#include "shop/Game.Offers/OfferVisual.h"

namespace Game::Bank {

/// A product of an offer, as the shop shows it. Its `Type` chooses the section; `Offer` is the offers' own.
class BankOfferProduct final : public BankItem {
    ENGINE_TYPE(BankOfferProduct, BankItem)

    void Describe(Fields& field) override;

    /// The `ID` of a product of the offer's segment.
    std::string ProductID;
};

/// Shows an offer in the shop while its requirements hold. It is also the offer's ordinary visual.
class BankPromotionVisual final : public Offers::SimpleOfferVisual {
    ENGINE_TYPE(BankPromotionVisual, Offers::SimpleOfferVisual)

    void Describe(Fields& field) override;

    /// In the order of the shop.
    std::vector<std::shared_ptr<BankOfferProduct>> Items;
    RequirementList PromoteRequirements;
};

} // namespace Game::Bank
