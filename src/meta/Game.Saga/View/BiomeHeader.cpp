/*
 * Fills the biome's name, progress and gift on the HUD, and answers the taps on the map and the
 * reward. Nothing about the biome is cached: it is read from the saga manager, or from the event
 * that reports an upgrade. The HUD's show event sets all parts, while the biome events after it
 * touch just the bar and its label.
 */
#include "meta/Game.Saga/View/BiomeHeader.h"

#include "economy/Core.Rewards/UI/RewardTooltipContent.h"
#include "engine/scene/WiredEvent.h"
#include "interfaces/Core.Interface.UI/IHUDManager.h"
#include "meta/Game.Saga/Map/MapWindow.h"
#include "ui/Core.UI/Layout/AnchorManager.h"

namespace Game::Saga {

void BiomeHeader::Describe(Fields& field) {
    field("_biomeNameModule", _biomeNameModule);
    field("_progressBar", _progressBar);
    field("_progressLabel", _progressLabel);
    field("_giftObject", _giftObject);
}

void BiomeHeader::Inject(Injector& in) {
    in(_sagaManager);
    in(_sagaSettings);
    in(_tooltipController);
    in(_windowManager);
}

void BiomeHeader::Subscribe(Handlers& on) {
    on(UI::HUDEvent::SHOW_INITIATION, &BiomeHeader::OnHudShowInitiation);
    on(BiomeEvent::UPGRADED, &BiomeHeader::OnUpgrade);
    on(BiomeEvent::COMPLETED, &BiomeHeader::ShowCurrentProgress);
}

void BiomeHeader::Expose(Actions& action) {
    action("OnMapClicked", &BiomeHeader::OnMapClicked);
    action("OnRewardClicked", &BiomeHeader::OnRewardClicked);
}

void BiomeHeader::OnHudShowInitiation() {
    _biomeNameModule->UpdateKey(_sagaManager->Biome()->NameKey());
    _giftObject->SetActive(!_sagaManager->Biome()->IsCompleted());
    ShowCurrentProgress();
}

// The bar's update is started and not awaited, so the label has its new text without waiting for
// the bar.
void BiomeHeader::OnUpgrade(const BiomeEvent& event) {
    _progressBar->UpdateValue(event.Biome->Progress(), 0.5f, false).Forget();
    _progressLabel->UpdateText(event.Biome->ProgressText());
}

// Serves both the HUD's show and the COMPLETED event, so it takes no event and asks the manager
// for the biome.
void BiomeHeader::ShowCurrentProgress() {
    _progressBar->UpdateValue(_sagaManager->Biome()->Progress());
    _progressLabel->UpdateText(_sagaManager->Biome()->ProgressText());
}

void BiomeHeader::OnMapClicked() {
    _windowManager->Show<MapWindowModel>(_sagaSettings, false, _sagaManager->Biome()->IsCompleted());
}

void BiomeHeader::OnRewardClicked() {
    // Placed by a named anchor rather than by this component's own position, and built anew on
    // each tap, so it shows the reward of the biome that is current then.
    const auto tooltip = std::make_shared<UI::TooltipModel>(
        UI::TooltipParameters(UI::AnchorManager::GetAnchor("biome_reward_tooltip"), UI::TooltipPosition::Below));
    tooltip->AddContent(std::make_shared<Rewards::RewardTooltipContentInjection>(
        _sagaManager->Biome()->Settings->Config.Reward, "", INT_MAX));
    _tooltipController->Show(tooltip);
}

} // namespace Game::Saga
