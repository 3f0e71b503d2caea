#pragma once

#include "engine/scene/Template.h"
#include "foundation/Core.Common/AssetReference.h"

namespace Core {

/// Keeps switched-off instances of templates for reuse. A key is a template's address or GUID.
class AssetPool final : public Object {
public:
    ~AssetPool() override;

    /// An active instance with the given local placement. None if the key is empty, or if the token is cancelled or the
    /// pool or parent destroyed meanwhile. One from the pool comes at once, a new one when waits next run.
    Task<Ref<Entity>> Spawn(const std::string& key, Ref<Entity> parent, CancellationToken token = {},
                            Vec3 position = {}, Quat rotation = {});
    /// A new active instance, at once.
    Entity& Spawn(const Template& source, Entity* parent);

    /// Takes an instance out as it is, switched off. Null when there is none.
    Entity* TryGet(const std::string& key);
    /// Adopts an instance that was made elsewhere.
    void Insert(const std::string& key, Entity& instance, bool despawn);
    /// Switches it off and keeps it. What belongs to no pool is destroyed.
    static void Despawn(Entity* instance);

    /// Destroys the idle instances. Those in use can still come back.
    void Clear(const std::string& key);
    void Clear();
    /// Clears, and spawns nothing from now on.
    void Destroy();

private:
    class InstancePool;
    class InstancePoolLink;

    const std::shared_ptr<InstancePool>& PoolFor(const std::string& key);

    OrderedMap<std::string, std::shared_ptr<InstancePool>> _pools;
    bool _closed = false;
};

} // namespace Core
