/*
 * Plays a description made in code: spawns its view, initializes it while inactive, aims it, shows
 * it and waits out its lifecycle.
 */
#include "fx/Core.Effects/GenericEffect.h"

#include "fx/Core.Effects/EffectView.h"

namespace Core::Effects {

IEffect& GenericEffect::SetTarget(const EffectTarget&) {
    throw StateError("SetTarget");
}

Task<> GenericEffect::OnPlay(EffectTarget target, CancellationToken token) {
    co_await SpawnView(_data->GetAsset(), token);
    const Ref<GenericEffectView> view = View() ? View()->GetComponent<GenericEffectView>() : nullptr;
    if (!view) {
        co_return;
    }
    // Destruction of the view cancels this source as well, so the wait cannot outlast the view.
    const auto ended = CancellationSource::Linked({token, view->DestroyToken()});
    View()->SetActive(false);
    co_await view->Initialize(_data, ended.Token());
    // Initialization may return normally despite a cancellation; this check keeps an ended effect
    // from being shown.
    ended.Token().ThrowIfCancelled();
    view->SetTarget(target);
    View()->SetActive(true);
    MarkInstantiated();
    const auto lifecycle = view->Play(target);
    co_await Require(lifecycle).Observe(ended.Token());
}

} // namespace Core::Effects
