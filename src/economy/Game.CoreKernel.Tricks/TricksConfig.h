#pragma once

#include "economy/Core.Items/Pack.h"

namespace Game::Tricks {

/// One booster: what it costs, what buying it gives, and what its windows say.
class TrickConfig final : public Object {
    ENGINE_TYPE(TrickConfig, Object)

    using PackPtr = std::shared_ptr<Items::ConsumablePack>;

    void Describe(Fields& field) override;

    Items::ItemReference Item;
    PackPtr Price;
    /// For the placeholders of the buy window's description.
    std::vector<int> IntParams;
    std::string CannotApplyMessageHintId;
    /// Shown when the level refuses the booster without a word of its own.
    std::string CannotApplyMessageKey;
    TemplateReference HintTemplate;
    /// Unique in the catalogue; also the key of the statistics.
    std::string AnalyticsName;
    std::string FunnelName;
    std::string WindowHeaderKey;
    TemplateReference WindowIconTemplate;
    std::string WindowDescriptionKey;
    PackPtr RewardForCoins;
    PackPtr RewardForAds;
    std::string AdPlacementId;
    std::string WindowUnlockTopHeaderKey;
    std::string WindowUnlockDescriptionKey;
    PackPtr UnlockReward;
    std::string TutorialStepName;
};

using TrickConfigPtr = std::shared_ptr<TrickConfig>;

class TricksConfig final : public Asset {
    ENGINE_TYPE(TricksConfig, Asset)

    void Describe(Fields& field) override;

    /// Null for an item that is no booster.
    TrickConfigPtr Get(const Items::ItemReference& item) const;

    /// The button spends the price at once, without the buy window.
    bool FastBuyBooster = false;
    std::string LockedHintMessageKey;
    std::vector<TrickConfigPtr> Tricks;
};

} // namespace Game::Tricks
