/*
 * Plays effects by key or by description and tracks each one until it completes. A key is looked
 * up among the registered descriptions, the factory builds the effect, and the effect calls back
 * into `Spawn` and `Despawn` for its pooled instance. Providers fill the table of keys, while
 * `Kill` and `KillAll` work on the list of running effects. After `Stop` the pool is null, and
 * nothing more is spawned until `Initialize` makes a new one.
 */
#include "fx/Core.Effects/EffectsManager.h"

#include "fx/Core.Effects/Effect.h"
#include "fx/Core.Effects/EffectView.h"

namespace Core::Effects {

void EffectsManager::Inject(Injector& in) {
    in(_provider);
    in(_effectFactory);
    in.Optional(_uiManager);
}

void EffectsManager::Initialize() {
    _parent = Entity::Create("Effects");
    _pool = std::make_shared<AssetPool>();
}

void EffectsManager::Stop() {
    // Effects are killed while the pool still exists, because they may give their instances back
    // through `Despawn`.
    KillAll();
    _activeEffects.clear();
    // The member is emptied before the pool is destroyed, so a call that arrives meanwhile finds
    // no pool instead of a dying one.
    if (const auto pool = std::exchange(_pool, nullptr)) {
        pool->Destroy();
    }
    if (const Ref<Entity> parent = std::exchange(_parent, nullptr)) {
        parent->Destroy();
    }
}

std::shared_ptr<IEffect> EffectsManager::Play(const EffectKeyData& key, const EffectTarget& target,
                                              CancellationToken token) {
    // An empty key or a stopped manager gives the mock without a log entry; only an unknown key is
    // reported.
    if (!key.IsEmpty() && _pool) {
        if (const auto found = _availableEffects.find(key); found != _availableEffects.end()) {
            return Play(found->second, target, true, token);
        }
        Log::Error("There's no registered effect with key {0}", key.ToString());
    }
    // Callers get an effect object in every case and need no null check.
    return std::make_shared<MockEffect>(key);
}

std::shared_ptr<IEffect> EffectsManager::Play(const std::shared_ptr<IEffectData>& data, const EffectTarget& target,
                                              bool autoStart, CancellationToken token) {
    const auto effect = _effectFactory->Build(data);
    // Watching comes before playing, so an effect that ends at once is already listed and gets
    // removed again.
    Watch({target, effect}).Forget();
    if (autoStart) {
        effect->Play(this, target, token).Forget();
    }
    return effect;
}

Task<> EffectsManager::Warm(const std::shared_ptr<IEffectData>& data, int count, CancellationToken token) {
    std::vector<Task<>> spawns;
    // A count of zero or less spawns nothing and does not check the description either.
    for (int i = 0; i < count; ++i) {
        spawns.push_back(WarmOne(Require(data).GetAsset(), token));
    }
    return WhenAll(std::move(spawns));
}

void EffectsManager::Register(const IEffectsProvider* provider) {
    if (!provider) {
        return;
    }
    for (const auto& data : provider->Effects()) {
        const EffectKeyData key(Require(data));
        // `second` is false when the key was already there; the later description has then
        // replaced the earlier one.
        if (!_availableEffects.insert_or_assign(key, data).second) {
            Log::Error("Overriding effect with key {0}", key.ToString());
        }
    }
}

void EffectsManager::Unregister(const IEffectsProvider* provider) {
    if (!provider) {
        return;
    }
    for (const auto& data : provider->Effects()) {
        _availableEffects.erase(EffectKeyData(Require(data)));
    }
}

void EffectsManager::Kill(const EffectKeyData& key, const EffectTarget& target) {
    // Iterates over a copy, because a killed effect completes and `Watch` then erases it from the
    // list.
    for (const Running& running : std::vector(_activeEffects)) {
        // Differing hash codes only rule a target out; equality has the last word.
        if (running.effect->Key() == key && running.target.HashCode() == target.HashCode() &&
            running.target == target) {
            running.effect->Kill();
        }
    }
}

void EffectsManager::KillAll() {
    for (const Running& running : std::vector(_activeEffects)) {
        running.effect->Kill();
    }
}

Task<Ref<Entity>> EffectsManager::Spawn(TemplateReference reference, CancellationToken token) {
    if (!_pool) {
        co_return nullptr;
    }
    const Ref<Entity> instance = co_await _pool->Spawn(reference.Guid(), _parent, token);
    const auto* view = instance ? instance->GetComponent<BaseEffectView>() : nullptr;
    if (view && view->CanvasEffect() && _uiManager) {
        // Only the layers of the interface have a canvas.
        if (const RectTransform* canvas = _uiManager->GetCanvasTransform(static_cast<UI::UILayer>(instance->Layer()))) {
            instance->SetParent(&canvas->Owner());
        }
    }
    co_return instance;
}

void EffectsManager::Despawn(Entity& instance) {
    if (_pool) {
        AssetPool::Despawn(&instance);
    }
}

Task<> EffectsManager::Watch(Running running) {
    _activeEffects.push_back(running);
    // `Settled` lets the removal below run for a failed or killed effect too.
    co_await running.effect->Completion().Settled();
    std::erase_if(_activeEffects, [&](const Running& other) { return other.effect == running.effect; });
}

Task<> EffectsManager::WarmOne(TemplateReference reference, CancellationToken token) {
    // The instance is null once the manager has stopped, and then there is nothing to hand back.
    if (const Ref<Entity> instance = co_await Spawn(reference, token)) {
        Despawn(*instance);
    }
}

} // namespace Core::Effects
