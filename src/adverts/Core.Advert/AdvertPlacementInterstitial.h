#pragma once

#include "adverts/Core.Advert/AdvertPlacement.h"
#include "adverts/Core.Advert/AdvertSettings.h"
#include "economy/Core.Items/ItemManager.h"

namespace Core::Advert {

/// Base of the placements whose advert comes unasked. They spare the owners of the no-ads item.
class AdvertPlacementInterstitial : public AdvertPlacement {
    ENGINE_TYPE(AdvertPlacementInterstitial, AdvertPlacement)

    void Inject(Injector& in) override;

    using Super::IsReady;
    bool IsReady(AdvertStatus& status) override;

private:
    bool OwnsNoAds() const;

    Ref<Items::ItemManager> _itemManager;
    Ref<AdvertSettings> _settings;
};

} // namespace Core::Advert
