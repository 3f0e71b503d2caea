#pragma once

#include "app/Core.ActionQueue/IActionQueue.h"
#include "app/Core.Cheats/CheatList.h"
#include "economy/Core.Items/ItemManager.h"
#include "economy/Core.Rewards/RewardManager.h"
#include "interfaces/Core.Interface.Analytics/IAnalytics.h"
#include "interfaces/Core.Interface.Profile/IProfileManager.h"
#include "interfaces/Game.Interface.Progression/IProgressionManager.h"
#include "meta/Game.Pawnshop/PawnshopManager.h"
#include "meta/Game.Saga/SagaEvents.h"
#include "meta/Game.Saga/SagaNotificationProducer.h"
#include "meta/Game.Saga/SagaProfile.h"
#include "ui/Core.UI/Notices/NoticeController.h"
#include "ui/Core.UI/Windows/WindowManager.h"

namespace Game::Saga {

/// The city that the player builds between levels: its current biome, the upgrades and the pawnshop's payout. It is
/// also where a level's outcome reaches the player's holdings. It lives as long as the map's scene.
class SagaManager final : public Object, public ICheatProvider {
    ENGINE_TYPE(SagaManager, Object)

    void Inject(Injector& in) override;
    void OnInjected() override;
    void Subscribe(Handlers& on) override;
    std::vector<CheatList> Cheats() override;

    const std::shared_ptr<BiomeModel>& Biome() const { return _biome; }
    /// Before the first biome comes the last.
    const BiomeSettings& PreviousBiomeSettings() const { return *_settings->GetBiome(GetProfile().BiomeIndex() - 1); }
    /// The pawnshop's capacity.
    int PawnshopValue() const;

    /// `source` is that of the spend. A price that cannot be paid is refused without a word.
    bool TryUpgrade(BuildingModel model, std::string source);
    /// Pays out what the pawnshop holds; it flies from `position` unless `silent`.
    void TryCollect(Vec3 position, bool silent);
    /// Makes that biome the current one, and has the one that is left finished and rewarded.
    void SwitchBiome(int index);

    /// Grants what the last level has won.
    void TryApplyDeferredReward();
    /// Counts a run that was lost on time and then left, and grants its consolation.
    void TryApplyDeferredResult();
    /// Both, and lifts the block.
    void ApplyDeferredRewardAndResult();

    /// A tutorial sets it to keep the HUD's appearance from doing the two.
    bool BlockApplyingDeferredResultAndReward = false;

private:
    SagaProfile& GetProfile() const { return *_profileManager->Get<SagaProfile>(); }
    std::shared_ptr<BiomeModel> CreateBiomeModel(const std::shared_ptr<BiomeSettings>& settings) const;
    void UpdatePawnshopIncome();
    void OnShowHUD();
    /// The map's scene has loaded, and its state begins.
    void OnStateEntered();
    void OnBiomeUpgraded(const BiomeEvent& event);

    Ref<UI::WindowManager> _windowManager;
    std::shared_ptr<SagaSettings> _settings;
    Ref<IProfileManager> _profileManager;
    Ref<Items::ItemManager> _itemManager;
    Ref<Rewards::RewardManager> _rewardManager;
    Ref<EventDispatcher> _dispatcher;
    Ref<UI::NoticeController> _noticeController;
    Ref<Pawnshop::PawnshopManager> _pawnshopManager;
    Ref<IActionQueue> _actionQueue;
    Ref<SagaProxyController> _proxyController;
    Ref<Progression::IProgressionManager> _progressionManager;
    Ref<Analytics::IAnalytics> _analytics;
    std::shared_ptr<BiomeModel> _biome;
};

} // namespace Game::Saga
