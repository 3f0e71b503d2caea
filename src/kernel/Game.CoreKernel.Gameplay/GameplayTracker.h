#pragma once

#include "economy/Core.Items/ItemManager.h"
#include "economy/Game.CoreKernel.Tricks/TricksStatistics.h"
#include "interfaces/Core.Interface.Analytics/IAnalytics.h"
#include "interfaces/Game.Interface.Progression/IProgressionManager.h"
#include "services/Game.Funnel/FunnelTracker.h"

namespace Game::Auction {
class InventoryController;
} // namespace Game::Auction

namespace Game::CoreKernel::TintroveCore {

/// Tells analytics and the first-session funnel how a run goes. Layers are given from 0, and reported from 1.
class GameplayTracker final : public Object {
    ENGINE_TYPE(GameplayTracker, Object)

    void Inject(Injector& in) override;

    void TrackStart(const std::string& source);
    /// After progression has counted the win.
    void TrackWin(std::int64_t totalSeconds, std::int64_t remaining, int softReward);
    void TrackLose(int layer, int softReward, std::string_view reason);
    /// The same as texts, for a loss that is reported later.
    Progression::ResultParameters GetTrackLoseParams(int layer, int softReward, std::string_view reason) const;
    /// One line of a reward that has yet to be granted.
    void TrackItemGot(const Items::ConsumablePack& pack);

    void TrackPseudoTrickUsage(const std::string& name, int count);
    /// The boosters used in this level: {"hammer":"2","mb_1":"1"}.
    std::string TricksAndBoostersToJson() const;

private:
    Properties LoseProperties(int layer, int softReward, std::string_view reason) const;

    Ref<Analytics::IAnalytics> _analytics;
    Ref<Funnel::FunnelTracker> _funnelTracker;
    Ref<Tricks::TricksStatistics> _tricksStatistics;
    Ref<Progression::IProgressionManager> _progressionManager;
    Ref<Items::ItemManager> _itemManager;
    Ref<Auction::InventoryController> _auctionInventory;
};

} // namespace Game::CoreKernel::TintroveCore
