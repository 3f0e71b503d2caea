/*
 * Drives the tutorial window: once shown, it localizes the model's hint and has the tooltip type
 * it beside the speaker. A flag tells whether the text is complete, which decides what a tap does.
 */
#include "tutorial/Game.Tutorial/UI/TutorialWindow.h"

namespace Game::Tutorial {

void TutorialWindow::Describe(Fields& field) {
    field("_tooltip", _tooltip);
    field("_stateViewContainer", _stateViewContainer);
    field("_textLayoutElementConstraint", _textLayoutElementConstraint);
    field("_tapToContinue", _tapToContinue);
    field("_maxTooltipWidthWhenSpeakerInTheMiddle", _maxTooltipWidthWhenSpeakerInTheMiddle);
    field("_maxTooltipWidthWhenSpeakerAtTheTop", _maxTooltipWidthWhenSpeakerAtTheTop);
    field("_tapCloseSound", _tapCloseSound);
    Super::Describe(field);
}

void TutorialWindow::Inject(Injector& in) {
    Super::Inject(in);
    in(_localizationManager);
}

void TutorialWindow::ShowTooltip(std::string text, States state) {
    // Reset before the typing starts, so that a tap meanwhile completes the text and does not
    // close the window.
    _textShownCompletely = false;
    _stateViewContainer->SetState(state);
    // By default 1200 for SpeakerDownMiddle and 700 for the other states, WithoutSpeaker included.
    _textLayoutElementConstraint->MaxWidth =
        float(state == States::SpeakerDownMiddle ? _maxTooltipWidthWhenSpeakerInTheMiddle
                                                 : _maxTooltipWidthWhenSpeakerAtTheTop);
    _tooltip->Show(std::move(text), Weakly(this, &TutorialWindow::OnTextShown));
}

void TutorialWindow::OnTapToContinue() {
    if (!_textShownCompletely) {
        _tooltip->SkipTextAnimation();
        // Skipping cancels the typing and with it the callback, so the flag is set here.
        OnTextShown();
    } else if (Model().TapToContinue) {
        PlaySound(_tapCloseSound);
        Hide().Forget();
    }
}

void TutorialWindow::HideEverything() {
    _tooltip->Hide();
    _stateViewContainer->SetState(States::WithoutSpeaker);
}

Task<> TutorialWindow::ShowInitiation(CancellationToken token) {
    _tapToContinue->SetActive(Model().TapToContinue);
    return Super::ShowInitiation(token);
}

Task<> TutorialWindow::ShowCompletion(CancellationToken token) {
    ShowTooltip(_localizationManager->Localize(Model().HintId), Model().State);
    return Super::ShowCompletion(token);
}

} // namespace Game::Tutorial
