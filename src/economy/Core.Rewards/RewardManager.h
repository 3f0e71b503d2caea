#pragma once

#include "economy/Core.Items/ItemManager.h"
#include "economy/Core.Rewards/RewardProfile.h"
#include "economy/Core.Rewards/UI/RewardScreenModel.h"
#include "interfaces/Core.Interface.GameState/GameStateEvent.h"
#include "interfaces/Core.Interface.Profile/IProfileManager.h"
#include "ui/Core.UI/Windows/WindowManager.h"

namespace Core::Rewards {

struct RewardsActionPriorities {
    static constexpr std::string_view RestoreRewards = "RestoreRewards";
};

/// Grants each reward exactly once. A reward is first stored in the profile, and only the flow that takes its record
/// out grants it, in the same frame. What is still stored after a change of state is restored behind the reward screen.
class RewardManager final : public Object {
    ENGINE_TYPE(RewardManager, Object)

    void Inject(Injector& in) override;
    void Subscribe(Handlers& on) override;

    void Store(const RewardModel& model);
    /// With the texts of the screen that will show it, which a reward restored after a quit is shown with again.
    void Store(const RewardModel& model, const RewardScreenModel& screen) {
        KeepScreenTexts(model, screen);
        Store(model);
    }

    /// Grants nothing unless every reward of the model is stored.
    void Apply(const RewardModel& model) { ApplyInternal(model, std::nullopt, true).Forget(); }
    /// Grants as the screen begins to hide. Gives the screen's model back, whose stages succeed also when it turns out
    /// that there is nothing to show.
    template <std::derived_from<RewardScreenModel> TScreen>
    std::shared_ptr<TScreen> Apply(const RewardModel& model, std::shared_ptr<TScreen> screen) {
        ApplyInternal(model, Screen(screen), true).Forget();
        return screen;
    }

    void StoreAndApply(const RewardModel& model);
    template <std::derived_from<RewardScreenModel> TScreen>
    std::shared_ptr<TScreen> StoreAndApply(const RewardModel& model, std::shared_ptr<TScreen> screen) {
        Store(model, *screen);
        return Apply(model, std::move(screen));
    }

    /// Neither looks at the profile's records nor changes them. Ends with the grant.
    template <std::derived_from<RewardScreenModel> TScreen>
    Task<> ForceApply(const RewardModel& model, std::shared_ptr<TScreen> screen) {
        return ApplyInternal(model, Screen(std::move(screen)), false);
    }

private:
    using Screen = UI::UIController::Request;

    void Initialize();
    void OnApplicationRestart() { _rewards.clear(); }
    void Produce(const GameStateEvent& event);

    /// A reward that is restored after a quit is shown with the texts of the screen that it first had.
    static void KeepScreenTexts(const RewardModel& model, const RewardScreenModel& screen);
    Task<> ApplyInternal(RewardModel model, std::optional<Screen> screen, bool stored);
    bool IsStored(const RewardModel& model) const;
    /// Cuts each count that would take its holding past the most that it can hold down to what still fits, so that
    /// the player gets that much rather than nothing. Whether anything was cut.
    bool Saturate(const RewardModel& model) const;
    /// Whether the record was there to be taken.
    bool TakeRecord(const Reward& reward, std::string_view source);
    void Grant(const Reward& reward, const RewardModel& model);
    void SplitMixedRecords();
    bool IsRegistered(const Items::PackPtr& pack) const {
        return pack && _itemManager->IsRegistered(pack->Reference());
    }
    bool IsRegistered(const Reward& reward) const;
    RewardProfile& GetProfile() const { return *_profileManager->Get<RewardProfile>(); }

    Ref<IProfileManager> _profileManager;
    Ref<Items::ItemManager> _itemManager;
    Ref<UI::WindowManager> _windowManager;
    Ref<IActionQueue> _actionQueue;
    /// Stored before the profile was loaded.
    std::vector<RewardModel> _rewards;
    bool _initialized = false;
};

} // namespace Core::Rewards
