#pragma once

#include "economy/Core.Rewards/IRewardConfig.h"
#include "economy/Core.Rewards/RewardModel.h"
#include "interfaces/Core.Interface.Advert.Banner/IHideBanner.h"
#include "interfaces/Core.Interface.Localization/LocalizationText.h"
#include "interfaces/Core.Interface.UI/IUIModule.h"
#include "ui/Core.UI/Windows/WindowModel.h"

#include <deque>

namespace Core::Rewards {

/// The visible entries of some rewards, merged, in the groups in which the player takes them.
class RewardScreenModel : public UI::WindowModel, public Advert::IHideBanner {
public:
    static constexpr std::string_view DefaultTemplate = "templates/rewards/RewardScreen";

    explicit RewardScreenModel(const RewardModel::RewardList& rewards, UI::Injections injections = {},
                               std::string_view address = DefaultTemplate);
    explicit RewardScreenModel(const std::shared_ptr<Reward>& reward, UI::Injections injections = {},
                               std::string_view address = DefaultTemplate)
        : RewardScreenModel(RewardModel::RewardList{reward}, std::move(injections), address) {}

    void Inject(Injector& in) override { in.All(_configs); }

    bool HasVisibleReward() const;
    bool HasNextReward() const { return !_groups.empty(); }
    /// An entry without a view gets the one that is configured for its item.
    Reward::EntryList TakeNextReward();

    /// Such as a chest to open first; the root is "icon".
    const UI::Injections Injections;
    // A text without a key is not shown.
    Localization::LocalizationText Header;
    Localization::LocalizationText Notice;
    Localization::LocalizationText Footer;
    /// The first group comes without a tap.
    bool AutoOpen = true;
    /// Each group is taken without a tap.
    bool AutoTake = false;

private:
    friend class RewardManager;

    void Group(const RewardModel::RewardList& rewards);

    std::vector<Ref<IRewardConfig>> _configs;
    std::deque<Reward::EntryList> _groups;
};

} // namespace Core::Rewards
