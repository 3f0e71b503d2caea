/*
 * Declares a button that polls the pawnshop on each update and remembers the amount it wrote last.
 */
#pragma once

#include "meta/Game.Saga/SagaManager.h"
#include "ui/Core.Localization/LocalizationModule.h"
#include "ui/Core.UI/Controls/ProgressBar.h"
#include "ui/Core.UI/StateViews/StateViewContainer.h"

namespace Game::Saga {

/// Shows how full the pawnshop is, and collects it.
class PawnshopButton final : public Component {
    ENGINE_TYPE(PawnshopButton, Component)

    void Describe(Fields& field) override;
    void Inject(Injector& in) override;
    void Subscribe(Handlers& on) override;
    void Expose(Actions& action) override;

private:
    // The amount is polled, as no event subscribed to here reports its growth.
    void OnUpdate() override { UpdateState(); }
    void OnHudShowInitiation();
    void UpdateState();
    // Replaces just the parameter, so the label keeps its text around the number.
    void UpdateMaxValue() { _maxValueLabel->UpdateParameters({_pawnshopManager->Maximum()}); }
    void OnCollectClicked();

    Ref<UI::StateViewContainer> _stateViewContainer;
    Ref<Localization::LocalizationModule> _maxValueLabel;
    Ref<Localization::LocalizationModule> _valueLabel;
    Ref<UI::ProgressBar> _progressBar;

    Ref<SagaManager> _sagaManager;
    Ref<Pawnshop::PawnshopManager> _pawnshopManager;
    Ref<EventDispatcher> _dispatcher;
    // The amount on the label, already capped at the maximum. Empty until the first UpdateState,
    // which therefore always sets the label and the look.
    std::optional<int> _shownValue;
};

} // namespace Game::Saga
