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

void MergeInto(Reward::EntryList& group, const std::shared_ptr<RewardEntry>& entry) {
    for (std::shared_ptr<RewardEntry>& listed : group) {
        if (Items::PackPtr merged = listed->Pack()->Merge(entry->Pack())) {
            listed = std::make_shared<RewardEntry>(std::move(merged), listed->View ? listed->View : entry->View);
            return;
        }
    }
    group.push_back(entry);
}

} // namespace

RewardScreenModel::RewardScreenModel(const RewardModel::RewardList& rewards, UI::Injections injections,
                                     std::string_view address)
    : WindowModel(std::string(address), UI::UILayer::Overlay), Injections(std::move(injections)) {
    std::map<std::string, Reward::EntryList, AlphabeticalOrder> groups;
    for (const std::shared_ptr<Reward>& reward : rewards) {
        if (!reward) {
            continue;
        }
        const std::string name = reward->Setting(&RewardSettings::Group).value_or("");
        Reward::EntryList& group = groups[IsBlank(name) ? std::string(CommonGroup) : name];
        for (const std::shared_ptr<RewardEntry>& entry : reward->Entries()) {
            if (entry && entry->Pack() && !(entry->View && entry->View->Hidden)) {
                MergeInto(group, entry);
            }
        }
    }
    for (auto& [name, group] : groups) {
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
