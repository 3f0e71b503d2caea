/*
 * Connects the effects code to the engine by registering its types and binding the provider, the
 * manager and the factory.
 */
#include "fx/Core.Effects/EffectsInstaller.h"

#include "engine/assets/Assets.h"
#include "fx/Core.Effects/EffectLifecycles.h"
#include "fx/Core.Effects/EffectSettings.h"
#include "fx/Core.Effects/EffectView.h"
#include "fx/Core.Effects/EffectsManager.h"

namespace Core::Effects {

void EffectsInstaller::RegisterTypes(TypeRegistry& types) {
    types.Add<EffectSettings, SimpleEffectData, TrailEffectData, EffectView, TrailEffectView, TransformFollower>();
    types.Add<EffectInfiniteLifecycle, EffectManualLifecycle, TimeDurationLifecycle>();
}

void EffectsInstaller::Install(Container& container) {
    container.BindDefault<IEffectsProvider>(
        [] { return Assets::Load<EffectSettings>("settings/effects/EffectSettings"); });
    // Adding `IGameStateContainer` to this binding would expose `Stop` to changes of state, which
    // kills the running effects and destroys the pool.
    container.Bind<EffectsManager>().Only<IEffectsManager>();
    container.Bind<EffectFactory>().Only<IEffectFactory>();
}

} // namespace Core::Effects
