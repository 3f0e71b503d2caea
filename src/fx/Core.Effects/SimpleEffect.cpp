/*
 * Plays effects whose view comes from a template, and lets a trail fade out before it completes.
 * The view found after spawning is kept for retargeting and is dropped on a kill.
 */
#include "fx/Core.Effects/SimpleEffect.h"

namespace Core::Effects {

IEffect& SimpleEffect::SetTarget(const EffectTarget& target) {
    if (_shown) {
        _shown->SetTarget(target);
    }
    return *this;
}

Task<> SimpleEffect::OnPlay(EffectTarget target, CancellationToken token) {
    co_await SpawnView(Require(Key().GetAsset()), token);
    _shown = View() ? FindView(*View()) : nullptr;
    if (_shown) {
        MarkInstantiated();
    }
    // Whoever waited for that may have killed the effect.
    if (const Ref<EffectView> view = _shown) {
        const auto ended = CancellationSource::Linked({token, view->DestroyToken()});
        const auto lifecycle = view->Play(target);
        co_await Require(lifecycle).Observe(ended.Token());
    }
}

void SimpleEffect::OnKill() {
    _shown = nullptr;
    DespawnView();
}

Task<> TrailEffect::OnComplete() {
    if (const auto view = Shown().As<TrailEffectView>()) {
        // Pins the followers to the current spot, so the fading trail no longer moves with its
        // target.
        view->SetTarget(view->Owner().Position());
        view->Stop();
        // Leaves the live particles time to run out; a kill cuts the wait short.
        co_await Delay(_completeDuration, KillToken());
    }
}

EffectView* TrailEffect::FindView(const Entity& instance) const {
    auto* view = instance.GetComponent<TrailEffectView>();
    if (!view) {
        throw NullError("The trail '{}' has no TrailEffectView.", instance.Name());
    }
    return view;
}

} // namespace Core::Effects
