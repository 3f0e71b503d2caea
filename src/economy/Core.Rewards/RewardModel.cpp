/*
 * Builds the set of rewards that is granted together. The public constructors bring their
 * arguments into pairs of payload and reward, and the last one clones each reward and sets its
 * payload. Settings are read from the first reward that has a usable value, but written to all of
 * them.
 */
#include "economy/Core.Rewards/RewardModel.h"

namespace Core::Rewards {
namespace {

using PaidRewards = std::vector<std::pair<OptionalText, std::shared_ptr<Reward>>>;

PaidRewards WithOwnPayloads(const RewardModel::RewardList& rewards) {
    PaidRewards paired;
    for (const auto& reward : rewards) {
        paired.emplace_back(Require(reward).Payload, reward);
    }
    return paired;
}

} // namespace

RewardModel::RewardModel(OptionalText payload, const std::shared_ptr<Reward>& reward, std::string source,
                         ContextPtr context)
    : RewardModel(PaidRewards{{std::move(payload), reward}}, std::move(source), std::move(context)) {}

RewardModel::RewardModel(const RewardList& rewards, std::string source, ContextPtr context)
    : RewardModel(WithOwnPayloads(rewards), std::move(source), std::move(context)) {}

RewardModel::RewardModel(const PaidRewards& rewards, std::string source, ContextPtr context)
    : Source(std::move(source)), Context(std::move(context)) {
    // Filled from the rewards in any case, but used only if the caller gave no context. `Context`
    // is therefore never null after construction, which `RewardManager` relies on when it awaits
    // the animation source.
    const auto anchors = std::make_shared<Items::AnchorContext>();
    for (const auto& [payload, reward] : rewards) {
        Rewards.emplace_back(Require(reward).Clone())->Payload = payload;
        anchors->AddPacks(reward->Packs());
    }
    if (!Context) {
        Context = anchors;
    }
}

OptionalText RewardModel::Setting(OptionalText RewardSettings::* setting) const {
    for (const auto& reward : Rewards) {
        // With headers "", none and "a" in three rewards, the result is "a".
        if (OptionalText value = reward->Setting(setting); value && !IsBlank(*value)) {
            return value;
        }
    }
    return std::nullopt;
}

void RewardModel::SetSetting(OptionalText RewardSettings::* setting, const OptionalText& value) {
    if (value && !IsBlank(*value)) {
        for (const auto& reward : Rewards) {
            reward->SetSetting(setting, value);
        }
    }
}

RewardModel& RewardModel::AddAnalyticsParameter(const std::string& key, Value value) {
    AnalyticsParameters.Set(key, std::move(value));
    return *this;
}

} // namespace Core::Rewards
