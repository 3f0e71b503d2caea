/*
 * Runs an effect's single play through the hooks of the derived class, and ends it in one kill
 * however the play finishes.
 */
#include "fx/Core.Effects/Effect.h"

namespace Core::Effects {

Task<> Effect::Play(Ref<IEffectInstantiator> instantiator, EffectTarget target, CancellationToken token) {
    _instantiation = {};
    if (std::exchange(_played, true)) {
        co_return;
    }
    const Finally end([this] {
        Kill();
        OnPlayEnded();
    });
    const auto linked = CancellationSource::Linked({KillToken(), token});
    if (linked.IsCancelled()) {
        co_return;
    }
    _instantiator = instantiator;
    _target = target;
    try {
        co_await OnPlay(target, linked.Token());
    } catch (...) {
        Log::UnlessCancelled();
    }
}

void Effect::Kill() {
    // Set first, so a kill called again from `OnKill` returns at once.
    if (std::exchange(_completed, true)) {
        return;
    }
    // Keeps the effect alive should a callback below drop the last other reference.
    const auto self = shared_from_this();
    _killing.Cancel();
    OnKill();
    _completion.TrySetResult();
}

Task<> Effect::Complete() {
    co_await OnComplete();
    Kill();
}

Task<> Effect::SpawnView(TemplateReference reference, CancellationToken token) {
    _view = co_await _instantiator->Spawn(reference, token);
    _holdsView = true;
    // A kill during the wait found no view to hand back, so it is done here.
    if (_completed) {
        DespawnView();
        _view = nullptr;
    }
}

void Effect::DespawnView() {
    if (std::exchange(_holdsView, false) && _view && _instantiator) {
        _instantiator->Despawn(*_view);
    }
}

} // namespace Core::Effects
