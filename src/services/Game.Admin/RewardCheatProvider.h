#pragma once

#include "app/Core.Cheats/CheatList.h"
#include "economy/Core.Items/ItemManager.h"
#include "economy/Core.Rewards/RewardManager.h"

namespace Game::Admin {

/// Puts a reward together by hand, and grants it behind the reward screen.
class RewardCheatProvider final : public Object, public ICheatProvider {
public:
    void Inject(Injector& in) override;

    std::vector<CheatList> Cheats() override;

private:
    std::vector<std::string> ListItems();
    std::string Select(std::string name);
    /// Nothing is added while no item is selected.
    void Add(Items::PackPtr pack);
    void Clear();
    void LogRewards() const;
    void ShowRewardScreen();

    Ref<Items::ItemManager> _itemManager;
    Ref<Rewards::RewardManager> _rewardManager;

    Items::Packs _rewards;
    std::map<std::string, Items::ItemReference> _items;
    Items::ItemReference _selected;
    int _count = 1;
};

} // namespace Game::Admin
