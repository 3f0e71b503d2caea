/*
 * Puts a no-ads check in front of the base readiness check, so an owner of that item gets Disabled
 * before any other rule is asked.
 */
#include "adverts/Core.Advert/AdvertPlacementInterstitial.h"

namespace Core::Advert {

using namespace Items;

void AdvertPlacementInterstitial::Inject(Injector& in) {
    Super::Inject(in);
    in(_itemManager);
    in(_settings);
}

bool AdvertPlacementInterstitial::IsReady(AdvertStatus& status) {
    if (OwnsNoAds()) {
        Log::Warning("[Advert] Interstitial - SKIPPED due to NoAds");
        status = AdvertStatus::Disabled;
        return false;
    }
    return Super::IsReady(status);
}

bool AdvertPlacementInterstitial::OwnsNoAds() const {
    const ItemReference& item = _settings->NoAds;
    // An unset reference means that nobody owns it. Otherwise a positive amount, a positive
    // unlimited period or an acquired permanent pack is enough by itself.
    return item && (_itemManager->GetAmount(item) > 0 || _itemManager->Get<UnlimitedPack>(item)->Period() > 0 ||
                    HasFlag(_itemManager->Get<PermanentPack>(item)->Status(), PermanentStatus::Acquired));
}

} // namespace Core::Advert
