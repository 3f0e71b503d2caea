/*
 * Brings the ways out of the dialog together in CloseInternal, which stores the answer in the
 * model and then hides the window.
 */
#include "meta/Game.Auction/UI/ConfirmationWindow.h"

#include "engine/scene/WiredEvent.h"

namespace Game::Auction {

void ConfirmationWindow::Inject(Injector& in) {
    Super::Inject(in);
    in(_tutorialLocker);
}

void ConfirmationWindow::Expose(Actions& action) {
    Super::Expose(action);
    action("OnConfirmed", &ConfirmationWindow::OnConfirmed);
}

void ConfirmationWindow::OnBackButton() {
    if (!_tutorialLocker->Locked()) {
        CloseInternal(false);
    }
}

void ConfirmationWindow::CloseInternal(bool confirmed) {
    using enum WindowConfirmationResult;
    // A yes always closes; a no while CanCancel is false leaves the window open and Result
    // untouched.
    if (confirmed || CanCancel()) {
        dynamic_cast<ConfirmationWindowModel&>(Require(UntypedModel())).Result = confirmed ? Confirm : Cancel;
        Hide().Forget();
    }
}

} // namespace Game::Auction
