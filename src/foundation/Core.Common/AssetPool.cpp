/*
 * Hands out template instances and takes them back for reuse, with one inner pool for each asset
 * GUID. Each instance carries a link component that points at its inner pool, which is how the
 * static `Despawn` finds the way back without knowing the `AssetPool`. `Spawn` by key first takes
 * an idle instance and loads the template only when there is none. `Adopt` has to run before an
 * instance can return, since one without a link is destroyed instead.
 */
#include "foundation/Core.Common/AssetPool.h"

namespace Core {

// Shares ownership of the pool, so an instance still in use keeps its inner pool alive after
// `AssetPool` has let go of it.
class AssetPool::InstancePoolLink final : public Component {
    ENGINE_TYPE(InstancePoolLink, Component)

    std::shared_ptr<InstancePool> Pool;
};

class AssetPool::InstancePool final : public Object {
public:
    explicit InstancePool(std::string key) : _key(std::move(key)) {}

    Task<Ref<Entity>> Spawn(Ref<Entity> parent, CancellationToken token, Vec3 position, Quat rotation) {
        // A parent that was never given passes, but one that was given and has since been
        // destroyed does not. The test is repeated after the load, because things may have changed
        // during the wait.
        const auto isWanted = [&] { return !token.IsCancelled() && !_closed && (parent || !parent.Identity()); };
        Ref<Entity> instance = isWanted() ? Take() : nullptr;
        if (!instance && isWanted()) {
            const auto source = co_await Assets::LoadAsync<Template>(_key);
            instance = isWanted() ? &Instantiate(*source, parent.Get()) : nullptr;
        }
        if (instance) {
            // A reused instance still has the parent and placement of its last use, so both are
            // set here, before it is switched on.
            instance->SetParent(parent.Get());
            instance->SetLocalPosition(position);
            instance->SetLocalRotation(rotation);
            instance->SetActive(true);
        }
        co_return instance;
    }

    Entity* Take() {
        while (!_instances.empty()) {
            Entity* instance = _instances.back().Get();
            _instances.pop_back();
            // An idle instance may have been destroyed from elsewhere, so dead or doomed ones are
            // dropped until a usable one turns up.
            if (instance && !instance->IsDoomed()) {
                return instance;
            }
        }
        return nullptr;
    }

    void Adopt(Entity& instance) { instance.GetOrAddComponent<InstancePoolLink>().Pool = Share(this); }

    void Despawn(Ref<Entity> instance) {
        instance->SetActive(false);
        // Despawning the same instance twice must not list it twice, or two later spawns would
        // share it.
        if (std::ranges::find(_instances, instance) == _instances.end()) {
            _instances.push_back(std::move(instance));
        }
    }

    void Clear() {
        while (Entity* instance = Take()) {
            instance->Destroy();
        }
    }

    void Close() {
        _closed = true;
        Clear();
    }

private:
    Entity& Instantiate(const Template& source, Entity* parent) {
        Entity& instance = source.InstantiateInactive(parent);
        instance.SetName(fmt::format("{} ({})", instance.Name(), _nextID++));
        Adopt(instance);
        return instance;
    }

    std::string _key;
    std::vector<Ref<Entity>> _instances;
    int _nextID = 1;
    bool _closed = false;
};

AssetPool::~AssetPool() {
    Destroy();
}

Task<Ref<Entity>> AssetPool::Spawn(const std::string& key, Ref<Entity> parent, CancellationToken token, Vec3 position,
                                   Quat rotation) {
    if (key.empty() || _closed) {
        return Task<Ref<Entity>>::FromResult({});
    }
    return PoolFor(key)->Spawn(std::move(parent), std::move(token), position, rotation);
}

Entity& AssetPool::Spawn(const Template& source, Entity* parent) {
    Entity& instance = source.InstantiateInactive(parent);
    // Linked while still inactive, so that code run by the activation can already despawn it.
    Insert(source.Guid(), instance, false);
    instance.SetActive(true);
    return instance;
}

Entity* AssetPool::TryGet(const std::string& key) {
    return PoolFor(key)->Take();
}

void AssetPool::Insert(const std::string& key, Entity& instance, bool despawn) {
    PoolFor(key)->Adopt(instance);
    if (despawn) {
        Despawn(&instance);
    }
}

void AssetPool::Despawn(Entity* instance) {
    if (!instance) {
        Log::Warning("[AssetPool] A null object cannot be despawned");
    } else if (const auto* link = instance->GetComponent<InstancePoolLink>(); link && link->Pool) {
        // The copy keeps the pool alive during the call, even if switching the instance off leads
        // to its link being removed.
        std::shared_ptr(link->Pool)->Despawn(instance);
    } else {
        instance->Destroy();
    }
}

void AssetPool::Clear(const std::string& key) {
    PoolFor(key)->Clear();
}

void AssetPool::Clear() {
    for (const auto& [key, pool] : _pools) {
        pool->Clear();
    }
}

void AssetPool::Destroy() {
    _closed = true;
    // The map is emptied before the pools close, so nothing that runs while instances are
    // destroyed can alter the map being walked.
    for (const auto& [key, pool] : std::exchange(_pools, {})) {
        pool->Close();
    }
}

const std::shared_ptr<AssetPool::InstancePool>& AssetPool::PoolFor(const std::string& key) {
    // Resolving the key first lets an address and the GUID of the same asset share one pool.
    auto& pool = _pools[UntypedAssetReference(key).Guid()];
    if (!pool) {
        pool = std::make_shared<InstancePool>(key);
    }
    return pool;
}

} // namespace Core
