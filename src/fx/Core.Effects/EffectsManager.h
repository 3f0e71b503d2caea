/*
 * Declares the manager that owns the table of playable effects, the list of running ones and the
 * pool of their instances. It passes itself to each effect as the instantiator, so effects reach
 * the pool through it alone. Injection fills the table from the bound provider, and other
 * providers can be added or removed later.
 */
#pragma once

#include "foundation/Core.Common/AssetPool.h"
#include "fx/Core.Effects/EffectFactory.h"
#include "interfaces/Core.Interface.Effects/IEffectsManager.h"
#include "interfaces/Core.Interface.GameState/IGameStateContainer.h"
#include "interfaces/Core.Interface.UI/IUIManager.h"

namespace Core::Effects {

/// It is bound as `IEffectsManager` alone, so a change of state does not stop it: its pool and its effects live on.
class EffectsManager final : public Object,
                             public IEffectsManager,
                             public IEffectInstantiator,
                             public IGameStateContainer {
    ENGINE_TYPE(EffectsManager, Object)

    void Inject(Injector& in) override;
    // Needs the provider that `Inject` has just resolved; a null one is ignored by `Register`.
    void OnInjected() override { Register(_provider.Get()); }

    void Initialize() override;
    void Stop() override;

    std::shared_ptr<IEffect> Play(const EffectKeyData& key, const EffectTarget& target,
                                  CancellationToken token = {}) override;
    std::shared_ptr<IEffect> Play(const std::shared_ptr<IEffectData>& data, const EffectTarget& target,
                                  bool autoStart = true, CancellationToken token = {}) override;
    Task<> Warm(const std::shared_ptr<IEffectData>& data, int count, CancellationToken token = {}) override;
    void Register(const IEffectsProvider* provider) override;
    void Unregister(const IEffectsProvider* provider) override;
    void Kill(const EffectKeyData& key, const EffectTarget& target) override;
    void KillAll() override;

    Task<Ref<Entity>> Spawn(TemplateReference reference, CancellationToken token) override;
    void Despawn(Entity& instance) override;

private:
    // Pairs an effect with the target it was played at, which `Kill` compares; a later `SetTarget`
    // on the effect does not change this record.
    struct Running {
        EffectTarget target;
        std::shared_ptr<IEffect> effect;
    };
    struct KeyHash {
        // The cast keeps a negative code from being sign-extended: -1 becomes 4294967295.
        std::size_t operator()(const EffectKeyData& key) const { return static_cast<std::uint32_t>(key.HashCode()); }
    };

    Task<> Watch(Running running);
    Task<> WarmOne(TemplateReference reference, CancellationToken token);

    Ref<IEffectsProvider> _provider;
    Ref<IEffectFactory> _effectFactory;
    // Optional; without it, canvas effects stay under `_parent`.
    Ref<UI::IUIManager> _uiManager;

    // Holds one description per key, the last one registered.
    std::unordered_map<EffectKeyData, std::shared_ptr<IEffectData>, KeyHash> _availableEffects;
    // Entries are added and removed by `Watch`; `Stop` clears whatever is left.
    std::vector<Running> _activeEffects;
    // Null after `Stop`, which is how `Play` by key, `Spawn` and `Despawn` recognise a stopped
    // manager.
    std::shared_ptr<AssetPool> _pool = std::make_shared<AssetPool>();
    Ref<Entity> _parent;
};

} // namespace Core::Effects
