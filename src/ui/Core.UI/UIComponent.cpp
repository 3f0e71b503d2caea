/*
 * Runs a show or hide as first step, entity switch, second step. Show and Hide restart the same
 * `_sequence`, so the later call cancels the earlier.
 */
#include "ui/Core.UI/UIComponent.h"

namespace Core::UI {

Task<> StagedComponent::RunShowSteps(CancellationToken token) {
    token.ThrowIfCancelled();
    co_await ShowInitiation(token);
    // A cancelled step may return normally; without this second check, an overtaken show would
    // still switch the entity on.
    token.ThrowIfCancelled();
    SetActive(true);
    co_await ShowCompletion(token);
}

Task<> StagedComponent::RunHideSteps(CancellationToken token) {
    token.ThrowIfCancelled();
    co_await HideInitiation(token);
    token.ThrowIfCancelled();
    SetActive(false);
    co_await HideCompletion(token);
}

void StagedComponent::SetActive(bool active) {
    // The entity may have been destroyed while the first step was awaited.
    if (!IsDestroyed()) {
        Owner().SetActive(active);
    }
}

Task<> UIComponent::Show() {
    try {
        co_await RunShowSteps(_sequence.Restart());
    } catch (...) {
        Log::UnlessCancelled();
    }
}

Task<> UIComponent::Hide() {
    try {
        co_await RunHideSteps(_sequence.Restart());
    } catch (...) {
        Log::UnlessCancelled();
    }
}

} // namespace Core::UI
