#pragma once

#include "app/Core.Requirements/TypedChecker.h"
#include "interfaces/Core.Interface.Profile/IProfileManager.h"
#include "shop/Game.Offers/OfferManager.h"
#include "shop/Game.Offers/Requirements/OfferRequirements.h"

namespace Game::Offers {

/// Answers the offer requirements from the profile's records, read afresh at each call, and from the live offers.
class OfferRequirementChecker final : public TypedChecker {
public:
    OfferRequirementChecker();

    void Inject(Injector& in) override;

private:
    OfferRecordPtr Latest(const IRequirementOffer& requirement) const;
    std::int32_t Count(const IRequirementOffer& requirement) const;
    std::int64_t Countdown(const IRequirementOffer& requirement) const;

    Ref<IProfileManager> _profileManager;
    Ref<OfferManager> _offerManager;
};

} // namespace Game::Offers
