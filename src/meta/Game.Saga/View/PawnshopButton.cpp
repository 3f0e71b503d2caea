/*
 * Keeps the bar, the amount and the button's look in step with the pawnshop, and passes a tap on
 * to the saga manager. UpdateState runs on each update and writes only what has changed, while the
 * maximum is refreshed on the HUD's show, on an upgrade and after a tap.
 */
#include "meta/Game.Saga/View/PawnshopButton.h"

#include "engine/scene/WiredEvent.h"
#include "interfaces/Core.Interface.UI/IHUDManager.h"

namespace Game::Saga {

void PawnshopButton::Describe(Fields& field) {
    field("_stateViewContainer", _stateViewContainer);
    field("_maxValueLabel", _maxValueLabel);
    field("_valueLabel", _valueLabel);
    field("_progressBar", _progressBar);
}

void PawnshopButton::Inject(Injector& in) {
    in(_sagaManager);
    in(_pawnshopManager);
    in(_dispatcher);
}

void PawnshopButton::Subscribe(Handlers& on) {
    on(UI::HUDEvent::SHOW_INITIATION, &PawnshopButton::OnHudShowInitiation);
    on(BiomeEvent::UPGRADED, &PawnshopButton::UpdateMaxValue);
}

void PawnshopButton::Expose(Actions& action) {
    action("OnCollectClicked", &PawnshopButton::OnCollectClicked);
}

void PawnshopButton::OnHudShowInitiation() {
    UpdateState();
    UpdateMaxValue();
}

void PawnshopButton::UpdateState() {
    if (const float progress = _pawnshopManager->Progress(); progress != _progressBar->Value()) {
        _progressBar->UpdateValue(progress);
    }
    const int value = std::min(_pawnshopManager->Maximum(), _pawnshopManager->CollectedInt());
    // The exchange stores the new value and compares the old one. An empty old value differs from
    // any number, so the first call writes even a 0.
    if (std::exchange(_shownValue, value) != value) {
        _valueLabel->UpdateText(std::to_string(value));
        _stateViewContainer->SetState(value != 0 ? "Active" : "Inactive");
    }
}

void PawnshopButton::OnCollectClicked() {
    // Sent before the attempt, so it reports the tap and not a successful collection.
    _dispatcher->Dispatch(HUDSagaButtonsEvent::COLLECT);
    _sagaManager->TryCollect(Owner().Position(), false);
    UpdateMaxValue();
}

} // namespace Game::Saga
