/*
 * Puts the packs of a reward in a tooltip. The injection carries the reward along with the
 * template to load, and the module passes the reward's packs to its list as it initializes.
 */
#pragma once

#include "economy/Core.Items.UI/PackView.h"
#include "economy/Core.Rewards/Reward.h"
#include "ui/Core.UI/Modules/UIModule.h"

namespace Core::Rewards {

class RewardTooltipContentInjection final : public UI::UIModuleInjection {
public:
    /// An empty `key` stands for the usual template.
    explicit RewardTooltipContentInjection(std::shared_ptr<Rewards::Reward> reward, std::string key = {}, int order = 0)
        : UIModuleInjection(key.empty() ? "templates/rewards/RewardTooltipContent" : std::move(key), "root", "reward",
                            order),
          Reward(std::move(reward)) {}

    // Inside this class the plain name Reward means this field, hence the qualified
    // Rewards::Reward for the type.
    const std::shared_ptr<Rewards::Reward> Reward;
};

/// Lists a reward's packs, hidden ones too, in a tooltip.
class RewardTooltipContent final : public UI::UIModuleOf<RewardTooltipContentInjection> {
    ENGINE_TYPE(RewardTooltipContent, UI::UIModule)

    void Describe(Fields& field) override {
        field("_rewards", _rewards);
        Super::Describe(field);
    }

private:
    Task<> OnInitialize(CancellationToken token) override {
        // The task of the spawn is returned as it is, so initialization lasts until the list is
        // done.
        return _rewards->Spawn(Require(Injection().Reward).Packs(), std::move(token));
    }

    Ref<Items::PackListView> _rewards;
};

} // namespace Core::Rewards
