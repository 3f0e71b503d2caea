#include "meta/Game.Saga/SagaManager.h"

#include "app/Core.Cheats/CheatItems.h"
#include "economy/Core.Items/PackExtensions.h"
#include "foundation/Core.Common/PayloadGenerator.h"
#include "interfaces/Core.Interface.GameState/GameStateEvent.h"
#include "interfaces/Core.Interface.UI/IHUDManager.h"
#include "meta/Game.Saga/BiomeFinishQueueAction.h"
#include "meta/Game.Saga/Map/MapWindow.h"
#include "ui/Core.UI/Layout/AnchorManager.h"
#include "ui/Core.UI/Notices/TextNotice.h"

namespace Game::Saga {

using namespace Items;

namespace {

Transaction LevelPayout(const Rewards::Reward& reward) {
    Ref<Entity> origin;
    const Vec3 position = UI::AnchorManager::TryGetAnchor("play_button", origin) ? origin->Position() : Vec3();
    return {reward.Packs(), TransactionSource::LEVEL_WIN, std::make_shared<PositionTransactionContext>(position)};
}

} // namespace

void SagaManager::Inject(Injector& in) {
    in(_windowManager);
    in(_settings);
    in(_profileManager);
    in(_itemManager);
    in(_rewardManager);
    in(_dispatcher);
    in(_noticeController);
    in(_pawnshopManager);
    in(_actionQueue);
    in(_proxyController);
    in(_progressionManager);
    in.Optional(_analytics);
}

void SagaManager::OnInjected() {
    // A profile from before a change of settings, or from an admin's input, may name a biome outside the saga.
    const int last = static_cast<int>(_settings->Biomes.size()) - 1;
    GetProfile().SetBiomeIndex(std::max(std::min(GetProfile().BiomeIndex(), last), 0));
    _biome = CreateBiomeModel(_settings->GetBiome(GetProfile().BiomeIndex()));
    _proxyController->SagaSettings = _settings;
    UpdatePawnshopIncome();
}

void SagaManager::Subscribe(Handlers& on) {
    on(UI::HUDEvent::SHOW_COMPLETION, &SagaManager::OnShowHUD);
    on(GameStateEvent::CHANGED, &SagaManager::OnStateEntered);
    on(BiomeEvent::UPGRADED, &SagaManager::OnBiomeUpgraded);
    on(BiomeEvent::COMPLETED, &SagaManager::UpdatePawnshopIncome);
}

std::vector<CheatList> SagaManager::Cheats() {
    const auto number = [this] { return std::to_string(GetProfile().BiomeIndex() + 1); };
    const auto biome = Cheats::Make<Cheats::Input>(number(), [this, number](const std::string& text) {
        if (const std::optional<int> entered = ParseInt(text)) {
            SwitchBiome(std::max(*entered, 1) - 1);
        }
        return std::pair(CheatAction::Hide, number());
    });
    const auto showMap = Cheats::Make<Cheats::Button>("Show Map", [this] {
        _windowManager->Show<MapWindowModel>(_settings, false, false);
        return CheatAction::Hide;
    });
    return {{"Saga", {Cheats::Make<Cheats::GroupH>(CheatItems{Cheats::Make<Cheats::Text>("Biome"), biome}), showMap}}};
}

int SagaManager::PawnshopValue() const {
    return WrappingAdd(_biome->Settings->Config.PawnshopValue, _biome->GetPawnshopValueSum());
}

bool SagaManager::TryUpgrade(BuildingModel model, std::string source) {
    if (!model.CanUpgrade()) {
        _noticeController->Show<UI::TextNoticeModel>("Maximum level reached!");
        return false;
    }
    if (!_itemManager->Apply({Negate(model.Price()), std::move(source)})) {
        return false;
    }
    const int level = GetProfile().TryUpgrade(_biome->ID(), model.Index()).value_or(0);
    const BuildingModel upgraded(model.Index(), level, _biome->Settings);
    _biome->ReplaceBuilding(upgraded);
    UpdatePawnshopIncome();
    _dispatcher->Dispatch(BiomeEvent(BiomeEvent::UPGRADED, _biome, upgraded));
    return true;
}

void SagaManager::TryCollect(Vec3 position, bool silent) {
    const auto context = silent ? Transaction::ContextPtr(std::make_shared<SilentTransactionContext>())
                                : std::make_shared<PositionTransactionContext>(position);
    const int amount = std::min(_pawnshopManager->CollectedInt(), PawnshopValue());
    _itemManager->Apply({Consumable(_pawnshopManager->ProvidedItem(), amount), "meta_claim", context});
    UpdatePawnshopIncome();
    _pawnshopManager->Discharge();
}

void SagaManager::SwitchBiome(int index) {
    index = std::clamp(index, 0, static_cast<int>(_settings->Biomes.size()) - 1);
    const bool stays = index == GetProfile().BiomeIndex();
    const std::shared_ptr<BiomeSettings> finished = _biome->Settings;
    BiomeRecord& record = GetProfile().GetBiome(finished->ID(), GetProfile().BiomeIndex());

    // Stored in the same save as the new index, so the reward is safe even if the sequence never gets its turn. A
    // biome is paid for once: the last one stays current when it is finished, and moves on only if districts are
    // added after it.
    std::shared_ptr<Rewards::RewardModel> reward;
    if (!record.IsFinished()) {
        reward = std::make_shared<Rewards::RewardModel>(PayloadGenerator::Generate(), finished->Config.Reward, "stage");
        _rewardManager->Store(*reward);
        if (_biome->IsCompleted()) {
            record.SetFinished();
        }
    }
    GetProfile().SetBiomeIndex(index);
    if (!stays) {
        _biome = CreateBiomeModel(_settings->GetBiome(index));
    }
    _actionQueue->Execute(BiomeFinishActionPriorities::BiomeFinish,
                          std::make_shared<BiomeFinishQueueAction>(reward, finished, stays));
}

void SagaManager::TryApplyDeferredReward() {
    if (const auto reward = _progressionManager->DeferredReward()) {
        Transaction payout = LevelPayout(*reward);
        payout.IgnoreAnalytics = true; // The level has reported these items.
        _progressionManager->ClearReward();
        _itemManager->Apply(payout);
    }
}

void SagaManager::TryApplyDeferredResult() {
    const auto [reward, parameters] = _progressionManager->ApplyResult();
    if (!reward) {
        return;
    }
    if (_analytics && !parameters.empty()) {
        Properties properties;
        properties.Merge(parameters).Merge("level", std::to_string(_progressionManager->GlobalLevelID()));
        _analytics->LogEvent("level_lose", properties);
    }
    _itemManager->Apply(LevelPayout(*reward));
}

void SagaManager::ApplyDeferredRewardAndResult() {
    TryApplyDeferredReward();
    TryApplyDeferredResult();
    BlockApplyingDeferredResultAndReward = false;
}

std::shared_ptr<BiomeModel> SagaManager::CreateBiomeModel(const std::shared_ptr<BiomeSettings>& settings) const {
    BiomeRecord& record = GetProfile().GetBiome(settings->ID(), GetProfile().BiomeIndex());
    std::vector<BuildingModel> buildings;
    for (const UpgradableEntityConfig& config : settings->UpgradableEntities) {
        BuildingRecord& building = record.GetOrCreateBuilding(static_cast<int>(buildings.size()), config.Count());
        building.FitTo(config.Count());
        buildings.emplace_back(building.Index(), building.Level(), settings);
    }
    return std::make_shared<BiomeModel>(settings, std::move(buildings));
}

void SagaManager::UpdatePawnshopIncome() {
    const auto capacity = static_cast<float>(PawnshopValue());
    const auto chargeTime = static_cast<float>(_settings->ChargeTime);
    _pawnshopManager->Initialize(chargeTime > 0 ? capacity / chargeTime : 0, capacity);
}

void SagaManager::OnShowHUD() {
    // First, because a find in the reward takes its worth from it.
    _progressionManager->SetLevelSpend(Require(_biome->Settings->Config.PlayPrice).Amount());
    if (!BlockApplyingDeferredResultAndReward) {
        ApplyDeferredRewardAndResult();
    }
}

void SagaManager::OnStateEntered() {
    // Only changed settings can leave a finished biome current before the last, since its last upgrade moves on at
    // once: settings that finish it, or that add biomes after the last one. No upgrade is left to move it on now. Its
    // reward, unless it was paid, is stored after the restoration has taken its list.
    if (_biome->IsCompleted() && GetProfile().BiomeIndex() < static_cast<int>(_settings->Biomes.size()) - 1) {
        SwitchBiome(GetProfile().BiomeIndex() + 1);
    }
}

void SagaManager::OnBiomeUpgraded(const BiomeEvent& event) {
    if (event.Biome->IsCompleted()) {
        SwitchBiome(GetProfile().BiomeIndex() + 1);
    }
}

} // namespace Game::Saga
