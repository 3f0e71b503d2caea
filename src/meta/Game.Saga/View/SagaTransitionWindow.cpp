/*
 * Closes the window by itself once it has been shown for the model's delay, without holding up
 * ShowCompletion's caller.
 */
#include "meta/Game.Saga/View/SagaTransitionWindow.h"

namespace Game::Saga {

Task<> SagaTransitionWindow::ShowCompletion(CancellationToken token) {
    co_await Super::ShowCompletion(token);
    HideWithDelay(token).Forget();
}

Task<> SagaTransitionWindow::HideWithDelay(CancellationToken token) {
    co_await Delay(Model().OnScreenDelay, token);
    Hide().Forget();
}

} // namespace Game::Saga
