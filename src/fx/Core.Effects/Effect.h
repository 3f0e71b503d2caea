#pragma once

#include "interfaces/Core.Interface.Effects/IEffect.h"

namespace Core::Effects {

/// What all kinds of effect share: one play, which ends in one kill.
class Effect : public Object, public IEffect {
public:
    explicit Effect(EffectKeyData key) : _key(std::move(key)) {}

    Task<> Completion() const override { return _completion.GetTask(); }
    bool IsCompleted() const override { return _completed; }
    const EffectKeyData& Key() const override { return _key; }
    const EffectTarget& Target() const override { return _target; }
    Ref<Entity> View() const override { return _view; }
    const CompletionSource<>& InstantiateCompletionSource() const override { return _instantiation; }
    bool Instantiated() const override { return _instantiation.IsDone(); }

    Task<> Play(Ref<IEffectInstantiator> instantiator, EffectTarget target, CancellationToken token = {}) override;
    void Kill() override;
    Task<> Complete() override;

protected:
    /// What it throws is logged, and ends the effect.
    virtual Task<> OnPlay(EffectTarget target, CancellationToken token) = 0;
    virtual Task<> OnComplete() { return {}; }
    virtual void OnKill() {}
    /// After the kill that ends a play.
    virtual void OnPlayEnded() {}

    /// Cancelled by the kill.
    CancellationToken KillToken() const { return _killing.Token(); }
    /// Gives `View`, which stays empty when no instance can be had or the effect is killed meanwhile.
    Task<> SpawnView(TemplateReference reference, CancellationToken token);
    /// Hands the instance back, once.
    void DespawnView();
    void MarkInstantiated() { _instantiation.TrySetResult(); }

private:
    EffectKeyData _key;
    EffectTarget _target;
    Ref<IEffectInstantiator> _instantiator;
    Ref<Entity> _view;
    CompletionSource<> _completion;
    CompletionSource<> _instantiation;
    CancellationSource _killing;
    bool _played = false;
    bool _holdsView = false;
    bool _completed = false;
};

/// Shows nothing.
class MockEffect final : public Effect {
public:
    using Effect::Effect;

    IEffect& SetTarget(const EffectTarget&) override { return *this; }

protected:
    Task<> OnPlay(EffectTarget, CancellationToken) override { return {}; }
};

} // namespace Core::Effects
