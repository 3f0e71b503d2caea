/*
 * Lets one held token stand in for an advert: the token is taken first, and the base class plays
 * something only when none could be taken.
 */
#include "adverts/Core.Advert/RewardedPlacement.h"

namespace Core::Advert {

void AdvertPlacementRewarded::Inject(Injector& in) {
    Super::Inject(in);
    in(_itemManager);
    in(_settings);
}

Task<AdvertResult> AdvertPlacementRewarded::Watch() {
    // If the transaction is refused, the advert still plays.
    if (CheckInstant() && _itemManager->Apply({"Advert", Items::Consumable(_settings->Token, -1), ID()})) {
        AnnounceSuccess({}, false);
        return Task<AdvertResult>::FromResult(AdvertResult::Success);
    }
    return Super::Watch();
}

bool AdvertPlacementRewarded::CheckInstant() const {
    return _settings->Token && _itemManager->GetAmount(_settings->Token) > 0;
}

} // namespace Core::Advert
