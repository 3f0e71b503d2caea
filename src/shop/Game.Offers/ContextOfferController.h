#pragma once

#include "shop/Game.Offers/OfferController.h"

namespace Game::Offers {

/// An offer that the manager produces for a named context.
class ContextOfferSettings final : public OfferSettings {
    ENGINE_TYPE(ContextOfferSettings, OfferSettings)

    void Describe(Fields& field) override;
    const TypeInfo& ControllerType() const override;

    std::string Context;
    /// Must hold to produce.
    RequirementList Requirements;
};

/// Produces on its context, shows a new copy at once, and ends a copy resumed from the profile as a failure.
class ContextOfferController final : public OfferController {
    ENGINE_TYPE(ContextOfferController, OfferController)

    /// Throws an `ArgumentError` for settings of another class.
    std::shared_ptr<ContextOfferSettings> Settings() const;

    bool TryProduce(const std::string& context) override;

protected:
    void OnProduce(const std::string& source, bool initial) override;
};

} // namespace Game::Offers
