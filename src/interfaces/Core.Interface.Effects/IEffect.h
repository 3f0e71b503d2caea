#pragma once

#include "interfaces/Core.Interface.Effects/EffectKeyData.h"
#include "interfaces/Core.Interface.Effects/EffectTarget.h"

namespace Core::Effects {

class IEffectInstantiator {
public:
    virtual ~IEffectInstantiator() = default;

    /// Empty when no instance can be had.
    virtual Task<Ref<Entity>> Spawn(TemplateReference reference, CancellationToken token) = 0;
    virtual void Despawn(Entity& instance) = 0;
};

/// One showing of an effect. It runs whether or not anyone holds it.
class IEffect {
public:
    virtual ~IEffect() = default;

    /// Ends when the effect is killed, which every play does at its end.
    virtual Task<> Completion() const = 0;
    virtual bool IsCompleted() const = 0;
    virtual const EffectKeyData& Key() const = 0;
    virtual const EffectTarget& Target() const = 0;
    virtual Ref<Entity> View() const = 0;
    /// Made anew by each `Play`, and completed when the view is on screen.
    virtual const CompletionSource<>& InstantiateCompletionSource() const = 0;
    virtual bool Instantiated() const = 0;

    virtual Task<> Play(Ref<IEffectInstantiator> instantiator, EffectTarget target, CancellationToken token = {}) = 0;
    virtual void Kill() = 0;
    /// Ends it gently: a trail first runs out.
    virtual Task<> Complete() = 0;
    virtual IEffect& SetTarget(const EffectTarget& target) = 0;
};

inline bool IsActive(const std::shared_ptr<IEffect>& effect, const EffectKeyData& key) {
    return effect && !effect->IsCompleted() && effect->Key() == key;
}

} // namespace Core::Effects
