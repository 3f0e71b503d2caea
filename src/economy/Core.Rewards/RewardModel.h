#pragma once

#include "economy/Core.Items/Transaction.h"
#include "economy/Core.Rewards/Reward.h"

namespace Core::Rewards {

/// The rewards that one caller hands over to be granted in one go. It holds copies, which keep their ids: a model made
/// of stored rewards stands for those records. Without a context, the packs fly from their own views.
class RewardModel {
public:
    using ContextPtr = Items::Transaction::ContextPtr;
    using RewardList = std::vector<std::shared_ptr<Reward>>;

    RewardModel(OptionalText payload, const std::shared_ptr<Reward>& reward, std::string source,
                ContextPtr context = nullptr);
    RewardModel(const std::vector<std::pair<OptionalText, std::shared_ptr<Reward>>>& rewards, std::string source,
                ContextPtr context = nullptr);
    /// The rewards keep their payloads.
    RewardModel(const RewardList& rewards, std::string source, ContextPtr context = nullptr);

    /// The first reward's that is not blank, such as `Setting(&RewardSettings::Header)`.
    OptionalText Setting(OptionalText RewardSettings::* setting) const;
    /// On every reward. A blank value is ignored.
    void SetSetting(OptionalText RewardSettings::* setting, const OptionalText& value);

    RewardModel& AddAnalyticsParameter(const std::string& key, Value value);

    RewardList Rewards;
    /// The transaction's source, and the group in which stored rewards are restored.
    std::string Source;
    ContextPtr Context;
    Properties AnalyticsParameters;
};

} // namespace Core::Rewards
