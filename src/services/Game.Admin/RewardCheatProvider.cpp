/*
 * Collects packs in a list, one button press at a time, and hands them to the reward manager as
 * one reward. The dropdown sets the selected item and the counter sets the amount; the add buttons
 * combine the two into a pack. The list is kept between presses until it is cleared.
 */
#include "services/Game.Admin/RewardCheatProvider.h"

#include "app/Core.Cheats/CheatItems.h"
#include "foundation/Core.Common/PayloadGenerator.h"
#include "foundation/Core.Common/TimeMachine.h"

using namespace Core::Items;

namespace Game::Admin {

void RewardCheatProvider::Inject(Injector& in) {
    in(_itemManager);
    in(_rewardManager);
}

// The callbacks capture this and read _selected and _count when pressed, so a pack takes the item
// and the count as they stand at that moment, not as they were when the list was built.
std::vector<CheatList> RewardCheatProvider::Cheats() {
    using namespace Cheats;
    const auto count = Make<IncrementInt>(_count, [this](int value) { return _count = value; }, std::vector<int>());
    // Here the count is a number of minutes, turned into seconds for the pack: a count of 5 gives
    // 300.
    const auto unlimited = [this] {
        Add(std::make_shared<UnlimitedPack>(_selected, _count * TimeMachine::MINUTE_IN_S));
    };
    const auto permanent = [this] { Add(std::make_shared<PermanentPack>(_selected, PermanentStatus::Acquired)); };
    return {{"RewardScreen",
             {Make<Button>("Clear Rewards", [this] { Clear(); }),
              Make<Dropdown>("Items", ListItems(), [this](std::string name) { return Select(std::move(name)); }),
              Row("", {Titled("Count", count)}),
              Make<Button>("Add Consumable Reward", [this] { Add(Consumable(_selected, _count)); }),
              Make<Button>("Add Unlimited Reward", unlimited), Make<Button>("Add Permanent Reward", permanent),
              Hiding("Show RewardScreen", [this] { ShowRewardScreen(); })}}};
}

// Refills _items, by which Select later finds the reference for a name, so both must use the asset
// name as key. The first entry of the list stands for no item and is not put into the map.
std::vector<std::string> RewardCheatProvider::ListItems() {
    _items.clear();
    std::vector<std::string> names{""};
    for (const auto& provider : _itemManager->Providers()) {
        for (const ItemReference& item : provider->GetItems()) {
            // Two items can share an asset name. The first one met is kept and the name is listed
            // once; the later one cannot be picked here.
            if (_items.emplace(item.AssetName(), item).second) {
                names.push_back(item.AssetName());
            }
        }
    }
    return names;
}

// A name that is not in _items resets the selection to an empty reference, after which Add leaves
// the list alone.
std::string RewardCheatProvider::Select(std::string name) {
    const auto found = _items.find(name);
    _selected = found == _items.end() ? ItemReference() : found->second;
    Log::Info("Selected - {}", _selected ? name + " " + _selected.Guid() : "null");
    return name;
}

void RewardCheatProvider::Add(PackPtr pack) {
    if (_selected) {
        _rewards.push_back(std::move(pack));
    }
    LogRewards();
}

void RewardCheatProvider::Clear() {
    _rewards.clear();
    LogRewards();
}

void RewardCheatProvider::LogRewards() const {
    std::string text;
    for (const PackPtr& pack : _rewards) {
        if (const auto* consumable = pack->As<ConsumablePack>()) {
            text += fmt::format("{} => {}\n", pack->Reference().AssetName(), consumable->Amount());
        } else if (const auto* permanent = pack->As<PermanentPack>()) {
            text += fmt::format("{} => {}\n", pack->Reference().AssetName(), EnumName(permanent->Status()));
        }
    }
    Log::Info(text);
}

// The packs stay in _rewards afterwards, so a second press grants them again, under a newly
// generated payload.
void RewardCheatProvider::ShowRewardScreen() {
    const auto reward = std::make_shared<Rewards::Reward>(_rewards);
    const auto screen = std::make_shared<Rewards::RewardScreenModel>(reward);
    screen->Header = "rewardScreen.header";
    screen->Footer = "rewardScreen.action";
    _rewardManager->StoreAndApply({PayloadGenerator::Generate(), reward, "cheats"}, screen);
}

} // namespace Game::Admin
