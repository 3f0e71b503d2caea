#pragma once

#include "economy/Core.Rewards/Reward.h"

namespace Core::Rewards {

/// Says how an item is shown when its entry has no view of its own.
class IRewardConfig {
public:
    virtual ~IRewardConfig() = default;

    /// Null for an item that it has none for.
    virtual std::shared_ptr<RewardView> TryGetView(const Items::ItemReference& reference) const = 0;
};

} // namespace Core::Rewards
