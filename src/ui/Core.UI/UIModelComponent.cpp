/*
 * Takes a pooled screen through one showing: `Initialize` attaches the model, `Show` and `Hide`
 * run the steps and settle the model's stages, and then the model is let go. Each sequence keeps
 * its own reference to the model, because the component may move on to another before it ends.
 * Show and hide cancel each other through two sources, and the model's token stops either.
 */
#include "ui/Core.UI/UIModelComponent.h"

namespace Core::UI {

namespace {

void PassOn(const std::exception_ptr& failure, const CompletionSource<>& first, const CompletionSource<>& second) {
    for (const CompletionSource<>& stage : {first, second}) {
        stage.TrySetException(failure);
        // The component logs the failure, once; a stage that nobody awaits must not log it again.
        stage.GetTask().Exception();
    }
}

} // namespace

Task<> UIModelComponent::Initialize(std::shared_ptr<UIModel> model) {
    // A hide from the last showing may not have unwound yet. Without the reset, `IsHiding` would
    // make the new showing's `Hide` return at once.
    _hideCancellation.reset();
    _model = nullptr;
    try {
        if (!Accepts(*model)) {
            throw ArgumentError("{} cannot show the model of {}", GetType().Name(), model->TemplateAddress());
        }
        _model = model;
        co_await OnInitialize();
    } catch (...) {
        model->Destroy();
        if (!IsDestroyed()) {
            Log::Exception();
        }
    }
}

Task<> UIModelComponent::Show() {
    const std::shared_ptr<UIModel> model = _model;
    if (!model) {
        co_return;
    }
    // A copy, since cancelling may resume `Hide` at once, and its cleanup resets the member. That
    // hide then destroys the model, so the check below stops this show.
    if (const auto hide = _hideCancellation) {
        hide->Cancel();
    }
    const auto sequence = CancellationSource::Linked({_showCancellation.Restart(), model->Token()});
    try {
        model->Token().ThrowIfCancelled();
        model->_showInitiation.TrySetResult();
        co_await RunShowSteps(sequence.Token());
        // Steps may return normally in spite of a cancelled token, so it is checked again before
        // success is signalled.
        model->Token().ThrowIfCancelled();
        model->_showCompletion.TrySetResult();
    } catch (...) {
        Log::UnlessCancelled();
        PassOn(std::current_exception(), model->_showInitiation, model->_showCompletion);
        // A cancelled show leaves the model attached, because the `Hide` that cancelled it still
        // needs it. A real failure ends the showing.
        if (!IsCancellation(std::current_exception())) {
            Abandon(model);
        }
    }
}

Task<> UIModelComponent::Hide() {
    const std::shared_ptr<UIModel> model = _model;
    if (!model) {
        Log::Warning("Model is null");
        co_return;
    }
    if (IsHiding()) {
        co_return;
    }
    if (!model->ShowInitiation().IsDone()) {
        Abandon(model);
        co_return;
    }

    // The cleanup compares sources because this hide may end late: if `Initialize` has reset the
    // member and a newer hide has filled it, the newer one must stay.
    const CancellationSource own = _hideCancellation.emplace();
    const Finally done([&] {
        if (_hideCancellation == own) {
            _hideCancellation.reset();
        }
    });
    const auto sequence = CancellationSource::Linked({own.Token(), model->Token()});
    _showCancellation.Cancel();
    try {
        model->Token().ThrowIfCancelled();
        model->_hideInitiation.TrySetResult();
        co_await RunHideSteps(sequence.Token());
        model->Token().ThrowIfCancelled();
        model->_showCompletion.TrySetCancelled(); // In case a show step ignores its token, and is running yet.
        model->_hideCompletion.TrySetResult();
        // `Release` rather than `Destroy`: after a completed hide the model's token stays
        // uncancelled.
        model->Release();
        Forget(*model);
    } catch (...) {
        Log::UnlessCancelled();
        // Must come before `Abandon`, whose `Destroy` would cancel the pending stages and hide the
        // failure. If a hide step throws, initiation has already succeeded and keeps its result;
        // only completion receives the exception.
        PassOn(std::current_exception(), model->_hideInitiation, model->_hideCompletion);
        Abandon(model);
    }
}

void UIModelComponent::OnDestroy() {
    Guarded([this] { OnDestroyed(); });
    if (_model) {
        Abandon(_model);
    }
}

// By value on purpose: `OnDestroy` passes `_model` itself, which may be cleared while this runs.
void UIModelComponent::Abandon(std::shared_ptr<UIModel> model) {
    model->Destroy();
    Forget(*model);
}

void UIModelComponent::Forget(const UIModel& model) {
    if (_model.get() == &model) {
        _model = nullptr;
    }
}

} // namespace Core::UI
