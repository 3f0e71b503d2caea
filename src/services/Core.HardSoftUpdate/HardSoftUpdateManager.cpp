#include "services/Core.HardSoftUpdate/HardSoftUpdateManager.h"

#include "app/Core.ActionQueue/QueueAction.h"
#include "app/Core.Cheats/CheatItems.h"
#include "economy/Core.Rewards/RewardManager.h"
#include "foundation/Core.Common/Device.h"
#include "foundation/Core.Common/PayloadGenerator.h"
#include "interfaces/Core.Interface.GameState/GameStateEvent.h"
#include "interfaces/Core.Interface.Profile/StorageProfile.h"

namespace Core::HardSoftUpdate {
namespace {

constexpr const char* RewardSource = "update_client";

class HardSoftUpdateRewardAction final : public QueueAction {
    ENGINE_TYPE(HardSoftUpdateRewardAction, QueueAction)

    explicit HardSoftUpdateRewardAction(std::shared_ptr<Rewards::Reward> reward) : _reward(std::move(reward)) {}

    void Inject(Injector& in) override {
        in(_rewardManager);
        in(_profileManager);
    }

    Task<> Execute(CancellationToken token) override {
        // With nothing to grant, the reward stays pending for a config that carries one.
        if (!_reward || _reward->Packs().empty()) {
            Log::Warning("[HardSoftUpdate] No reward is configured; it stays pending.");
            return {};
        }
        const auto storage = _profileManager->Get<StorageProfile>();
        const auto screen = std::make_shared<Rewards::RewardScreenModel>(_reward);
        screen->Header = "rewardScreen.update.header";
        screen->Footer = "rewardScreen.action";
        _rewardManager->StoreAndApply({PayloadGenerator::Generate(), _reward, RewardSource}, screen);
        // Once the reward is stored, and before its screen, so that a quit there cannot earn it twice.
        storage->DeleteKey(HardSoftUpdateManager::LAST_VERSION);
        return WithCancellation(screen->HideCompletion(), std::move(token));
    }

private:
    Ref<Rewards::RewardManager> _rewardManager;
    Ref<IProfileManager> _profileManager;
    std::shared_ptr<Rewards::Reward> _reward;
};

} // namespace

void HardSoftUpdateManager::Inject(Injector& in) {
    in(_profileManager);
    in(_windowManager);
    in(_actionQueue);
    in.Optional(_remoteConfig);
    in(_checker);
    in(_settings);
    in(_setup);
}

void HardSoftUpdateManager::Subscribe(Handlers& on) {
    on(RemoteConfigEvent::UPDATE, &HardSoftUpdateManager::OnRemoteConfigUpdate);
    on(GameStateEvent::CHANGED, &HardSoftUpdateManager::Produce, std::numeric_limits<int>::min());
}

void HardSoftUpdateManager::OnRemoteConfigUpdate() {
    // The first change of state may have read them before the news came, and they do not change within a run.
    if (std::exchange(_configured, true)) {
        return;
    }
    _settings->Refresh(_remoteConfig);
}

void HardSoftUpdateManager::Produce() {
    // Live operations are set up before the game leaves its first state, and the news that their values are in comes
    // only once the start's first actions run. Read them here, so that the check is made while the queue still holds
    // the new state's actions, and the prompt or the reward takes its turn before them rather than opening over one.
    if (!_configured && _setup->IsReady(SetupID::LiveOps)) {
        OnRemoteConfigUpdate();
    }
    if (!_configured || _notified || !Device::IsNetworkReachable() || !_checker->Check(_settings->Requirements)) {
        return;
    }
    _notified = true;
    if (const UpdateStatus status = GetStatus(); status != UpdateStatus::None) {
        _windowManager->ShowAs(HardSoftUpdateActionPriorities::HardSoftUpdateAction,
                               MakeModel(status == UpdateStatus::Hard));
        _profileManager->Get<StorageProfile>()->Set(LAST_VERSION, _profileManager->CurrentVersion().ToString());
    } else if (HasRewards()) {
        ApplyRewards();
    }
}

bool HardSoftUpdateManager::HasRewards() const {
    const std::string prompted = _profileManager->Get<StorageProfile>()->GetString(LAST_VERSION);
    return !prompted.empty() && Version::Parse(prompted) < _profileManager->CurrentVersion();
}

void HardSoftUpdateManager::ApplyRewards() {
    _actionQueue->Execute(HardSoftUpdateActionPriorities::HardSoftUpdateAction,
                          std::make_shared<HardSoftUpdateRewardAction>(_settings->Config()->Reward));
}

std::shared_ptr<HardSoftUpdateModel> HardSoftUpdateManager::MakeModel(bool hard) const {
    const auto config = _settings->Config();
    return std::make_shared<HardSoftUpdateModel>(_settings->WindowAsset.Guid(), hard,
                                                 hard ? config->DescriptionHardLocaleKey
                                                      : config->DescriptionSoftLocaleKey);
}

std::vector<CheatList> HardSoftUpdateManager::Cheats() {
    using Cheats::Hiding;
    return {{"HardSoft",
             {Hiding("Show Hard Update Window", [this] { _windowManager->ShowInstant(MakeModel(true)); }),
              Hiding("Show Soft Update Window", [this] { _windowManager->ShowInstant(MakeModel(false)); }),
              Hiding("Show Reward Window", [this] { ApplyRewards(); }),
              Hiding("Clear", [this] { _profileManager->Get<StorageProfile>()->DeleteKey(LAST_VERSION); })}}};
}

void HardSoftUpdateInstaller::RegisterTypes(TypeRegistry& types) {
    types.Add<HardSoftUpdateSettings, HardSoftUpdateWindow>();
}

void HardSoftUpdateInstaller::Install(Container& container) {
    container.BindInstance(Assets::Load<HardSoftUpdateSettings>("settings/services/HardSoftUpdateSettings"));
    container.Bind<HardSoftUpdateManager>().Eager();
}

} // namespace Core::HardSoftUpdate
