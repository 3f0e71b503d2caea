/*
 * Puts up the confirmation, lifts what the player needs above it, and writes Success or Cancel
 * into the model before hiding. The gameplay highlight comes on before the base starts the show,
 * the element highlights only in ShowCompletion(). Both go away together in RemoveHighlights(),
 * when hiding completes or when the window is released.
 */
#include "board/Game.CoreKernel.Tintrove/Windows/TrickConfirmWindow.h"

#include "economy/Game.CoreKernel.Tricks/TrickEvent.h"
#include "kernel/Game.CoreKernel.Tintrove/GameplayEvents.h"
#include "ui/Core.UI/Layout/AnchorManager.h"

namespace Game::CoreKernel::TintroveCore {

void TrickConfirmWindow::Describe(Fields& field) {
    field("_textPanel", _textPanel);
    field("_buttonAnchor", _buttonAnchor);
    field("_sfx", _sfx);
    Super::Describe(field);
}

void TrickConfirmWindow::Inject(Injector& in) {
    Super::Inject(in);
    in(_instantiator);
    in(_dispatcher);
    in(_tutorialLocker);
    in.Optional(_guidance);
}

void TrickConfirmWindow::Subscribe(Handlers& on) {
    Super::Subscribe(on);
    on(InputEvent::OUTSIDE_LEVEL_CLICK, &TrickConfirmWindow::OnOutsideLevelClick);
}

void TrickConfirmWindow::Expose(Actions& action) {
    action("OnClickConfirm", &TrickConfirmWindow::OnClickConfirm);
    Super::Expose(action);
}

Task<> TrickConfirmWindow::ShowInitiation(CancellationToken token) {
    _dispatcher->Dispatch(Tricks::TrickEvent(Tricks::TrickEvent::START_ACTIVATION));
    if (Model().HighlightGameplay) {
        _gameplayHighlighter = _instantiator->Create<GameplayHighlighter>();
        _gameplayHighlighter->Highlight();
    }
    return Super::ShowInitiation(token);
}

Task<> TrickConfirmWindow::ShowCompletion(CancellationToken token) {
    if (Model().HighlightGameplay) {
        Lift(_textPanel.Get());
    }
    if (!_buttonAnchor.empty()) {
        Lift(UI::AnchorManager::GetAnchor(_buttonAnchor));
    }
    return Super::ShowCompletion(token);
}

Task<> TrickConfirmWindow::HideCompletion(CancellationToken token) {
    RemoveHighlights();
    return Super::HideCompletion(token);
}

void TrickConfirmWindow::OnReleased() {
    // Covers a release without a completed hide; after a completed one there is nothing left to
    // remove.
    RemoveHighlights();
    Super::OnReleased();
}

/// A tap on a lifted block reaches the veil beneath it too, so while aiming it is the board that reports a miss.
void TrickConfirmWindow::OnVeilClick() {
    if (!Model().HighlightGameplay) {
        Cancel();
    }
}

void TrickConfirmWindow::OnOutsideLevelClick() {
    // The event is not tied to a showing, so the model is read only once there is known to be one.
    if (HasModel() && Model().HighlightGameplay) {
        Cancel();
    }
}

void TrickConfirmWindow::OnClickConfirm() {
    // Set before Hide() starts, so the answer is in place by the time the window has closed.
    Model().Result = Consumes::ResultType::Success;
    PlaySound(_sfx);
    Hide().Forget();
}

void TrickConfirmWindow::Cancel() {
    // The IsHiding() test keeps a late cancel, such as the back button during the closing
    // animation, from turning a recorded Success into Cancel.
    if (!_tutorialLocker->Locked() && !IsHiding()) {
        Model().Result = Consumes::ResultType::Cancel;
        Hide().Forget();
    }
}

void TrickConfirmWindow::Lift(Entity* element) {
    if (_guidance && element) {
        _highlights.push_back(_guidance->Highlight(*element));
    }
}

void TrickConfirmWindow::RemoveHighlights() {
    _highlights.clear();
    // The member is null before Dispose() runs, so a second call, from OnReleased() after
    // HideCompletion(), does not dispose twice.
    if (const auto highlighter = std::exchange(_gameplayHighlighter, nullptr)) {
        highlighter->Dispose();
    }
}

} // namespace Game::CoreKernel::TintroveCore
