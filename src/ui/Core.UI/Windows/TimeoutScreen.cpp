/*
 * Runs two waits once the screen has opened: the end of the operation hides it, and the timeout
 * reveals the abort label and lets the player close it. Both waits share one cancellation source,
 * which is cancelled when hiding starts or the screen is released.
 */
#include "ui/Core.UI/Windows/TimeoutScreen.h"

namespace Core::UI {

namespace {

void Prepare(const Ref<Localization::LocalizationModule>& label, const Localization::LocalizationText& text,
             bool shown) {
    if (!label) {
        return;
    }
    // An invalid text keeps the label's present key. AwaitTimeout relies on this when it passes an
    // empty text just to show the label.
    if (text.IsValid()) {
        label->UpdateKey(text);
    }
    label->Owner().SetActive(shown);
}

} // namespace

void TimeoutScreen::Describe(Fields& field) {
    field("_awaitLabel", _awaitLabel);
    field("_abortLabel", _abortLabel);
    Super::Describe(field);
}

Task<> TimeoutScreen::OnInitialize() {
    Prepare(_awaitLabel, Model().AwaitText, true);
    Prepare(_abortLabel, Model().AbortText, false);
    _closable = false;
    return {};
}

Task<> TimeoutScreen::ShowCompletion(CancellationToken token) {
    co_await Super::ShowCompletion(token);
    const CancellationToken waits = _waits.Restart();
    AwaitTimeout(Model().Timeout, waits).Forget();
    AwaitCompletion(SharedModel(), waits).Forget();
}

Task<> TimeoutScreen::HideInitiation(CancellationToken token) {
    _waits.Cancel();
    return Super::HideInitiation(std::move(token));
}

void TimeoutScreen::OnReleased() {
    _waits.Cancel();
    Super::OnReleased();
}

Task<> TimeoutScreen::AwaitCompletion(std::shared_ptr<TimeoutScreenModel> model, CancellationToken token) {
    // The operation may be over already, and the screen must not hide before it has shown.
    co_await model->ShowCompletion();
    const auto wanted = CancellationSource::Linked({token, model->TimeoutCancellationToken()});
    co_await WithCancellation(model->TimeoutCompletionTask(), wanted.Token());
    co_await Hide();
}

Task<> TimeoutScreen::AwaitTimeout(int seconds, CancellationToken token) {
    // A timeout of zero or less lets the player give up at once.
    if (seconds > 0) {
        co_await Delay(seconds, token);
    }
    Prepare(_abortLabel, {}, true);
    _closable = true;
}

void TimeoutScreen::Abort() {
    // Before the timeout, the back key, the veil and the close button all end here without effect.
    if (_closable) {
        SharedModel()->Cancel();
        Hide().Forget();
    }
}

} // namespace Core::UI
