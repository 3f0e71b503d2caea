/*
 * Aims an effect's followers, starts its view and hands back the lifecycle that the player of the
 * effect then observes.
 */
#include "fx/Core.Effects/EffectView.h"

namespace Core::Effects {

void BaseEffectView::Describe(Fields& field) {
    field("_lifecycle", _lifecycle);
}

std::shared_ptr<IEffectLifecycle> BaseEffectView::Play(const EffectTarget& target) {
    SetTarget(target);
    // The followers have the new target by now, so a trail does not start emitting before it is
    // aimed.
    OnPlay();
    return Lifecycle();
}

void BaseEffectView::SetTarget(const EffectTarget& target) {
    // A generic effect is aimed while its root is switched off.
    for (const Ref<Follower>& follower : Owner().GetComponentsInChildren<Follower>(Search::IncludeInactive)) {
        follower->SetTarget(target);
    }
}

void TrailEffectView::Describe(Fields& field) {
    field("_particleSystem", _particleSystem);
    Super::Describe(field);
}

Task<> GenericEffectView::Initialize(std::shared_ptr<GenericEffectData> data, CancellationToken token) {
    // Must be set before `OnInitialize`, whose override can read it through `GetEffectData`.
    _effectData = std::move(data);
    return OnInitialize(std::move(token));
}

} // namespace Core::Effects
