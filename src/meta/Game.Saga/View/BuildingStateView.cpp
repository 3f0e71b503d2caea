/*
 * Shows and hides one building and lets the main building answer taps. Each step sets an animator
 * trigger and then waits a number of seconds from its own field; the animator is not asked when it
 * is done, so these delays must match the clips. Initialize comes before the rest, as it sets the
 * model and makes the tooltip's holder. The two window events keep a count of open windows, and
 * taps are ignored until it is back to zero.
 */
#include "meta/Game.Saga/View/BuildingStateView.h"

#include "engine/input/EventSystem.h"

namespace Game::Saga {

void BuildingStateView::Describe(Fields& field) {
    field("_widgetHolder", _widgetHolder);
    field("_showDelay", _showDelay);
    field("_beforeHideReleaseDelay", _beforeHideReleaseDelay);
    field("_hideDelay", _hideDelay);
    field("_showFastDelay", _showFastDelay);
    field("_hideFastDelay", _hideFastDelay);
    field("_animator", _animator);
    field("_spriteRenderers", _spriteRenderers);
    field("_mainBuilding", _mainBuilding);
    field("_mainBuildingTooltipOffset", _mainBuildingTooltipOffset);
}

void BuildingStateView::Inject(Injector& in) {
    in(_tooltipController);
    in(_sagaManager);
}

void BuildingStateView::Subscribe(Handlers& on) {
    on(UI::WindowEvent::SHOW_INITIATION, &BuildingStateView::OnWindowShowInitiation);
    on(UI::WindowEvent::HIDE_COMPLETION, &BuildingStateView::OnWindowHideCompletion);
}

void BuildingStateView::OnPointerClick(const PointerEvent&) {
    // IsClickable goes first because it also makes sure that there is an event system to ask. It
    // implies a holder for the tooltip too, since the tooltip is available only with a model, and
    // Initialize gives a main building with a model its holder.
    if (IsClickable() && !EventSystem::Current()->Selected()) {
        _tooltipController->Show(UI::TooltipModel::CreateTextTooltip(
            *_mainBuildingTooltipHolder, {"meta.main.lombard.hint", _sagaManager->PawnshopValue()},
            UI::TooltipPosition::Above));
    }
}

void BuildingStateView::Initialize(std::optional<BuildingModel> model, int order) {
    _model = std::move(model);
    for (const Ref<SpriteRenderer>& renderer : _spriteRenderers) {
        // Adds to the order that the sprite has already, so this must run once for each view: with
        // an order of 10, a sprite at 3 goes to 13, and a second call would make it 23.
        renderer->SetSortingOrder(renderer->SortingOrder() + order);
    }
    if (_model && _mainBuilding) {
        _mainBuildingTooltipHolder = Entity::Create("MainBuildingTooltip", &WidgetHolder());
        _mainBuildingTooltipHolder->SetLocalPosition(_mainBuildingTooltipOffset);
    }
    _tooltipIsAvailable = _model.has_value();
}

bool BuildingStateView::IsClickable() const {
    const EventSystem* events = EventSystem::Current();
    return _mainBuilding && _windowShown == 0 && _tooltipIsAvailable && events && events->IsEnabled();
}

Task<> BuildingStateView::Show(CancellationToken token) {
    // Undoes an earlier TurnOffTooltip. ShowFast does not do this.
    _tooltipIsAvailable = _model.has_value();
    return Appear(_showDelay, token);
}

Task<> BuildingStateView::Hide(CancellationToken token) {
    Trigger("Hide");
    co_await Delay(_beforeHideReleaseDelay, token);
    // Not awaited, so the caller goes on while the building is still fading; the entity must live
    // for `_hideDelay` more seconds.
    DeactivateAfter(_hideDelay, token).Forget();
}

// Unlike Hide, its task ends only once the view is inactive, so the next wave can activate the
// same view again.
Task<> BuildingStateView::HideFast(CancellationToken token) {
    Trigger("Hide");
    return DeactivateAfter(_hideFastDelay, token);
}

Task<> BuildingStateView::Appear(float seconds, CancellationToken token) {
    // Activated before the trigger, so that the animator receives it on an active entity.
    Owner().SetActive(true);
    Trigger("Show");
    return Delay(seconds, token);
}

Task<> BuildingStateView::DeactivateAfter(float seconds, CancellationToken token) {
    co_await Delay(seconds, token);
    Owner().SetActive(false);
}

void BuildingStateView::Trigger(std::string_view trigger) const {
    // The animator is optional: without one, the delays and the activation still run.
    if (_animator) {
        _animator->SetTrigger(trigger);
    }
}

void BuildingStateView::OnWindowHideCompletion() {
    // A view that was built behind a window hears that window close, but never heard it open.
    _windowShown = std::max(_windowShown - 1, 0);
}

} // namespace Game::Saga
