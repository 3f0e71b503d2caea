#pragma once

#include "economy/Core.Items/Transaction.h"
#include "engine/render/Camera.h"
#include "foundation/Core.Common/AssetPool.h"
#include "fx/Core.Fly/IFlySystem.h"

namespace Core::Items {

/// Shows each pack of a transaction as a burst of projectiles, and tells the context when each has landed.
class TransactionFlyProcessor : public Object {
public:
    void Inject(Injector& in) override;
    void Subscribe(Handlers& on) override;

    /// Whether a piece of some transaction has still to land, or to set off.
    bool IsFlying() const { return _flying > 0; }
    /// For what would open over the counters: ends once nothing is flying.
    Task<> Landed(CancellationToken token) const;

protected:
    struct Burst {
        TemplateReference Projectile;
        int Count = 0;
    };

    // Nothing flies for a pack to which one of these says none.
    virtual std::optional<Burst> TryGetProjectile(const Pack& pack, int amount) const = 0;
    virtual Lerping::AnimationTargetPtr TryGetTarget(const Pack& pack, const TransactionContext& context) const = 0;
    virtual Lerping::AnimationTargetPtr TryGetSource(const Pack& pack, const TransactionContext& context) const = 0;
    virtual Entity* GetContainer() const = 0;

    /// The pieces gained; 0 for a loss, and for what is not counted.
    virtual int GetAmount(const Pack& pack) const;
    virtual Task<Ref<Entity>> GetProjectileInstance(PackPtr pack, TemplateReference projectile, Ref<Entity> container);

    // These follow the cameras.
    Lerping::AnimationTargetPtr WorldToUITarget(Vec3 position) const {
        return Between(_cameraGameplay, _cameraUI, position);
    }
    Lerping::AnimationTargetPtr UIToWorldTarget(Vec3 position) const {
        return Between(_cameraUI, _cameraGameplay, position);
    }

    Ref<Camera> _cameraUI;

private:
    struct Flight {
        PackPtr pack;
        TemplateReference projectile;
        Ref<Entity> container;
        Lerping::AnimationTargetPtr source;
        Lerping::AnimationTargetPtr target;
    };

    static Lerping::AnimationTargetPtr Between(Ref<Camera> from, Ref<Camera> to, Vec3 position);

    void OnTransaction(const TransactionEvent& event);
    void ProcessPack(const PackPtr& pack, TransactionContext& context);
    /// Ends normally however the flight went, so that no counter is left waiting.
    Task<> Play(Flight flight, int index, Task<> start);
    Task<> Launch(Entity& instance, const Flight& flight, int index) const;

    Ref<Fly::IFlySystem> _flySystem;
    Ref<Camera> _cameraGameplay;
    std::shared_ptr<AssetPool> _pool = std::make_shared<AssetPool>();
    int _flying = 0;
};

} // namespace Core::Items
