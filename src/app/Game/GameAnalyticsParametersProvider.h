/*
 * Declares a provider that stores only references to services, no values. Collect reads them
 * afresh on each call, so two events can carry different balances.
 */
#pragma once

#include "app/Game.Common/GameConfig.h"
#include "economy/Core.Items/ItemConfig.h"
#include "economy/Core.Items/ItemManager.h"
#include "interfaces/Core.Interface.Analytics/IAnalytics.h"
#include "interfaces/Core.Interface.Profile/IProfileManager.h"
#include "interfaces/Game.Interface.Progression/IProgressionManager.h"

namespace Game {

/// Adds the player's progress and balances to every analytics event.
class GameAnalyticsParametersProvider final : public Object, public Analytics::IAnalyticsPropertyProvider {
public:
    void Inject(Injector& in) override;

    // Returns an empty set, not zeros, while there is no profile.
    Properties Collect() override;

private:
    Ref<IProfileManager> _profileManager;
    Ref<Items::ItemManager> _itemManager;
    Ref<GameConfig> _gameConfig;
    Ref<Items::ItemConfig> _itemConfig;
    Ref<Progression::IProgressionManager> _progression;
};

} // namespace Game
