#pragma once

#include "adverts/Core.Advert/AdvertPlacement.h"
#include "adverts/Core.Advert/AdvertSettings.h"
#include "economy/Core.Items/ItemManager.h"

namespace Core::Advert {

/// Base of the placements whose advert the player asks for, and for which a token can pay.
class AdvertPlacementRewarded : public AdvertPlacement {
    ENGINE_TYPE(AdvertPlacementRewarded, AdvertPlacement)

    void Inject(Injector& in) override;

    /// Spends a token if there is one, whether or not the placement is ready.
    Task<AdvertResult> Watch() override;

private:
    bool CheckInstant() const override;

    Ref<Items::ItemManager> _itemManager;
    Ref<AdvertSettings> _settings;
};

/// It grants nothing: the feature that watches does.
class RewardedPlacement final : public AdvertPlacementRewarded {
    ENGINE_TYPE(RewardedPlacement, AdvertPlacementRewarded)
};

class RewardedPlacementConfig final : public AdvertPlacementConfig {
    ENGINE_TYPE(RewardedPlacementConfig, AdvertPlacementConfig)

    const TypeInfo& PlacementType() const override { return TypeOf<RewardedPlacement>(); }
    AdvertType GetAdvertType() const override { return AdvertType::Rewarded; }
};

} // namespace Core::Advert
