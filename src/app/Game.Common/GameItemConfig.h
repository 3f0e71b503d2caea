#pragma once

#include "economy/Core.Items/ItemConfig.h"
#include "economy/Core.Rewards/IRewardConfig.h"

namespace Game {

using namespace Core;

struct RewardViewMapItem {
    void Describe(Fields& field);

    Items::ItemReference Item;
    std::shared_ptr<Rewards::RewardView> View;
};

/// The game's item catalogue, which also says how each item looks as a reward. An item's first entry counts.
class GameItemConfig final : public Items::ItemConfig, public Rewards::IRewardConfig {
    ENGINE_TYPE(GameItemConfig, ItemConfig)

    void Describe(Fields& field) override;

    std::shared_ptr<Rewards::RewardView> TryGetView(const Items::ItemReference& reference) const override;

private:
    std::vector<RewardViewMapItem> _views;
};

} // namespace Game
