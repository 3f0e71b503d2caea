/*
 * Shows one biome on the map and answers taps on it and on its gift. UpdateView has to come first:
 * it keeps the model, from which the click handlers later take the state, the callback and the
 * reward. Notices and orientation come from MapStop, which the elements share.
 */
#include "meta/Game.Saga/Map/MapElement.h"

#include "economy/Core.Rewards/UI/RewardTooltipContent.h"
#include "engine/platform/Random.h"
#include "engine/scene/WiredEvent.h"
#include "ui/Core.UI/Notices/TextNotice.h"

namespace Game::Saga {

void MapStop::UpdateViewOrientation(MapElementOrientation orientation) {
    _orientation = orientation;
    _orientationStateView->SetState(orientation);
}

void MapStop::ShowNotice(std::string_view key) const {
    _noticeController->Show<UI::TextNoticeModel>(key);
}

void MapElement::Describe(Fields& field) {
    field("_biomeStateView", _biomeStateView);
    field("_activeImage", _activeImage);
    field("_inactiveImage", _inactiveImage);
    field("_progressBar", _progressBar);
    field("_progressText", _progressText);
    field("_giftObject", _giftObject);
    field("_pinImages", _pinImages);
    field("_pinSprites", _pinSprites);
    field("_tutorialAnchor", _tutorialAnchor);
    Super::Describe(field);
}

void MapElement::Inject(Injector& in) {
    Super::Inject(in);
    in(_tooltipController);
}

void MapElement::Expose(Actions& action) {
    action("OnElementClicked", &MapElement::OnElementClicked);
    action("OnRewardClicked", &MapElement::OnRewardClicked);
}

void MapElement::UpdateView(MapElementModel model) {
    _model = std::move(model);
    // A biome marked as last completed looks completed whatever its state says. The click handler
    // still goes by BiomeState.
    const MapElementState shown = _model.LastCompleted ? MapElementState::Completed : _model.BiomeState;
    _biomeStateView->SetState(shown);
    UpdateViewOrientation(_model.Orientation);
    // Only the active biome takes this id, so that a tutorial can point to it.
    if (shown == MapElementState::Active) {
        _tutorialAnchor->SetId(ACTIVE_ANCHOR);
    }

    _activeImage->SetSprite(_model.ActiveSprite);
    _inactiveImage->SetSprite(_model.InactiveSprite);
    _progressBar->UpdateValue(_model.Progress);
    _progressText->UpdateText(_model.ProgressText);
    // The gift is hidden once the biome is the last completed one, and with it the way to its
    // tooltip.
    _giftObject->SetActive(!_model.LastCompleted);
    for (const Ref<Image>& pin : _pinImages) {
        // Drawn for each pin on its own, so neighbours may look alike and another update may
        // change them. Needs at least one sprite.
        pin->SetSprite(At(_pinSprites, Random::Shared().Range(0, static_cast<int>(_pinSprites.size()))));
    }
}

// A closed biome explains itself with a hint, and the active one runs its callback if it has one.
// A completed biome does nothing.
void MapElement::OnElementClicked() {
    if (_model.BiomeState == MapElementState::Closed) {
        ShowNotice("meta.map.hint");
    } else if (_model.BiomeState == MapElementState::Active && _model.OnClose) {
        _model.OnClose();
    }
}

void MapElement::OnRewardClicked() {
    // The tooltip is attached to the gift, not to the whole element.
    UI::TooltipParameters parameters(_giftObject, UI::TooltipPosition::Auto);
    // The gift is the district's: the bubble may lie over its island.
    parameters.Subject = Owner();
    const auto tooltip = std::make_shared<UI::TooltipModel>(parameters);
    tooltip->AddContent(std::make_shared<Rewards::RewardTooltipContentInjection>(_model.Reward, "", INT_MAX));
    _tooltipController->Show(tooltip);
}

void MapElementFinish::Expose(Actions& action) {
    action("OnClicked", &MapElementFinish::OnClicked);
}

} // namespace Game::Saga
