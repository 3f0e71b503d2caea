#pragma once

#include "interfaces/Core.Interface.Effects/IEffect.h"

namespace Core::Effects {

class IEffectsManager {
public:
    virtual ~IEffectsManager() = default;

    /// Starts afresh, with a new pool under an entity named "Effects". The manager works without it.
    virtual void Initialize() = 0;

    /// For an empty or unknown key, an effect that shows nothing and has not been started.
    virtual std::shared_ptr<IEffect> Play(const EffectKeyData& key, const EffectTarget& target,
                                          CancellationToken token = {}) = 0;
    virtual std::shared_ptr<IEffect> Play(const std::shared_ptr<IEffectData>& data, const EffectTarget& target,
                                          bool autoStart = true, CancellationToken token = {}) = 0;

    /// Makes idle instances ahead of the first play.
    virtual Task<> Warm(const std::shared_ptr<IEffectData>& data, int count, CancellationToken token = {}) = 0;

    virtual void Register(const IEffectsProvider* provider) = 0;
    virtual void Unregister(const IEffectsProvider* provider) = 0;

    virtual void Kill(const EffectKeyData& key, const EffectTarget& target) = 0;
    virtual void KillAll() = 0;
};

} // namespace Core::Effects
