/*
 * Shows the price of another attempt and turns the player's choice into the result of the model's
 * task. The states and the price are set in ShowInitiation(), before the base begins the show, so
 * the player meets the finished window.
 */
#include "board/Game.CoreKernel.Tintrove/Windows/RetryWindow.h"

#include "foundation/Core.Common/Extensions/TextExtensions.h"

namespace Game::CoreKernel::TintroveCore {

void RetryWindow::Describe(Fields& field) {
    field("_freeReviveStateViewContainer", _freeReviveStateViewContainer);
    field("_stateViewContainer", _stateViewContainer);
    field("_restartCost", _restartCost);
    Super::Describe(field);
}

void RetryWindow::Inject(Injector& in) {
    Super::Inject(in);
    _checkout.Inject(in);
}

void RetryWindow::Expose(Actions& action) {
    action("OnRetryClick", &RetryWindow::OnRetryClick);
    Super::Expose(action);
}

Task<> RetryWindow::ShowInitiation(CancellationToken token) {
    _freeReviveStateViewContainer->SetState(Model().Free ? "Free" : "Positive");
    _stateViewContainer->SetState(Model().Free ? "Free" : "Default");
    _restartCost->SetText(Core::ToNumberGroups(Model().Spend));
    return Super::ShowInitiation(token);
}

void RetryWindow::OnCloseClick() {
    SharedModel()->ActionCompletionSource.TrySetResult(RetryWindowResult::Exit);
}

void RetryWindow::OnRetryClick() {
    // A free retry never reaches the checkout. When the payment returns false the task stays
    // pending, so the player can try again or leave.
    if (Model().Free || _checkout.PayForRetry(Model().Spend)) {
        SharedModel()->ActionCompletionSource.TrySetResult(RetryWindowResult::Retry);
    }
}

} // namespace Game::CoreKernel::TintroveCore
