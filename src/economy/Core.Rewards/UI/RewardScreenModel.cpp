#include "economy/Core.Rewards/UI/RewardScreenModel.h"

namespace Core::Rewards {

namespace {

constexpr std::string_view CommonGroup = "x";

/// As a reader would sort: by letter, and on a tie lower case first.
struct AlphabeticalOrder {
    bool operator()(const std::string& a, const std::string& b) const {
        return std::pair(ToLower(a), b) < std::pair(ToLower(b), a);
    }
};

/// Each entry takes in the later ones of its kind and item, from the last back. It keeps its own view, or takes that of
/// the last of them that has one.
void Merge(Reward::EntryList& group) {
    for (std::size_t i = 0; i < group.size(); ++i) {
        for (std::size_t j = group.size() - 1; j > i; --j) {
            if (Items::PackPtr merged = group[i]->Pack()->Merge(group[j]->Pack())) {
                group[i] =
                    std::make_shared<RewardEntry>(std::move(merged), group[i]->View ? group[i]->View : group[j]->View);
                group.erase(group.begin() + std::ptrdiff_t(j));
            }
        }
    }
}

} // namespace

RewardScreenModel::RewardScreenModel(const RewardModel::RewardList& rewards, UI::Injections injections,
                                     std::string_view address)
    : WindowModel(std::string(address), UI::UILayer::Overlay), Injections(std::move(injections)) {
    Group(rewards);
}

void RewardScreenModel::Group(const RewardModel::RewardList& rewards) {
    _groups.clear();
    std::map<std::string, Reward::EntryList, AlphabeticalOrder> groups;
    for (const std::shared_ptr<Reward>& reward : rewards) {
        if (!reward) {
            continue;
        }
        const std::string name = reward->Setting(&RewardSettings::Group).value_or("");
        Reward::EntryList& group = groups[IsBlank(name) ? std::string(CommonGroup) : name];
        for (const std::shared_ptr<RewardEntry>& entry : reward->Entries()) {
            if (entry && entry->Pack() && !(entry->View && entry->View->Hidden)) {
                group.push_back(entry);
            }
        }
    }
    for (auto& [name, group] : groups) {
        Merge(group);
        _groups.push_back(std::move(group));
    }
}

bool RewardScreenModel::HasVisibleReward() const {
    return !std::ranges::all_of(_groups, std::ranges::empty);
}

Reward::EntryList RewardScreenModel::TakeNextReward() {
    Reward::EntryList group = std::move(At(_groups, 0));
    _groups.pop_front();
    for (std::shared_ptr<RewardEntry>& entry : group) {
        for (const Ref<IRewardConfig>& config : _configs) {
            if (!entry->View) {
                entry = std::make_shared<RewardEntry>(entry->Pack(), config->TryGetView(entry->Pack()->Reference()));
            }
        }
    }
    return group;
}

} // namespace Core::Rewards
