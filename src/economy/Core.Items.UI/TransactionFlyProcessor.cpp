/*
 * Turns each completed transaction into flights. OnTransaction hands each pack to ProcessPack,
 * which asks the subclass for burst, container, source and target, and starts one Play per piece.
 * Play waits for the context's start task, takes an instance from the pool, flies it and gives it
 * back. The task of each Play goes to the context, and the count of running ones is what IsFlying
 * and Landed read.
 */
#include "economy/Core.Items.UI/TransactionFlyProcessor.h"

#include "fx/Core.Fly/ProjectileItemView.h"

namespace Core::Items {

void TransactionFlyProcessor::Inject(Injector& in) {
    // Without a fly system, OnTransaction skips every pack.
    in.Optional(_flySystem);
    in(_cameraUI, "CameraUI");
    in(_cameraGameplay, "CameraGameplay");
}

void TransactionFlyProcessor::Subscribe(Handlers& on) {
    on(TransactionEvent::COMPLETE, &TransactionFlyProcessor::OnTransaction);
}

int TransactionFlyProcessor::GetAmount(const Pack& pack) const {
    const auto* counted = pack.As<CountedPack>();
    // A loss of 5 counts as 0, not as -5, and so does a pack that is not counted.
    return counted ? std::max(counted->Amount(), 0) : 0;
}

Task<Ref<Entity>> TransactionFlyProcessor::GetProjectileInstance(PackPtr pack, TemplateReference projectile,
                                                                 Ref<Entity> container) {
    const Ref<Entity> instance = co_await _pool->Spawn(projectile.Guid(), container);
    if (!instance) {
        // Play catches this and ends without a flight; a cancellation is not logged.
        throw Cancelled();
    }
    if (auto* view = instance->GetComponent<Fly::ProjectileItemView>()) {
        // Until it flies it must not be seen, wherever the pool has put it.
        instance->SetActive(false);
        co_await view->Initialize(pack);
        instance->SetActive(true);
    }
    co_return instance;
}

Lerping::AnimationTargetPtr TransactionFlyProcessor::Between(Ref<Camera> from, Ref<Camera> to, Vec3 position) {
    return std::make_shared<Lerping::AnimationTargetFunc>(
        [=] { return to->ScreenToWorldPoint(from->WorldToScreenPoint(position)); });
}

void TransactionFlyProcessor::OnTransaction(const TransactionEvent& event) {
    for (const PackPtr& pack : event.Transaction.Packs) {
        if (_flySystem && pack) {
            ProcessPack(pack, *event.Transaction.Context);
        }
    }
}

void TransactionFlyProcessor::ProcessPack(const PackPtr& pack, TransactionContext& context) {
    const std::optional<Burst> burst = TryGetProjectile(*pack, GetAmount(*pack));
    if (!burst) {
        return;
    }
    const Flight flight{pack, burst->Projectile, GetContainer(), TryGetSource(*pack, context),
                        TryGetTarget(*pack, context)};
    if (!flight.container || !flight.source || !flight.target) {
        return;
    }
    for (int index = 0; index < burst->Count; ++index) {
        // Every piece waits for the same start task; its index goes on to the fly system. A count
        // of 0 adds nothing to the context.
        context.AddAnimationSource(pack->Reference(), Play(flight, index, context.AnimationSource));
    }
}

Task<> TransactionFlyProcessor::Landed(CancellationToken token) const {
    if (IsFlying()) {
        co_await Until([this] { return !IsFlying(); }, std::move(token));
    }
}

Task<> TransactionFlyProcessor::Launch(Entity& instance, const Flight& flight, int index) const {
    // No coroutine: the handler sees only what is thrown by the call itself. A cancellation during
    // the flight surfaces where Play awaits the returned task, and stays a Cancelled.
    try {
        return _flySystem->Play(instance, flight.source, flight.target, "Reward", index);
    } catch (const Cancelled& refusal) {
        // This is a missing animation. A flight that is cancelled later has just ended with its scene.
        throw StateError(refusal.what());
    }
}

Task<> TransactionFlyProcessor::Play(Flight flight, int index, Task<> start) {
    ++_flying;
    // Lowers the count on every way out. Being declared before the instance and destroyed at the
    // end, it does so after the instance has gone back to the pool.
    const Finally landed([this] { --_flying; });
    // Declared outside the try block so that a piece whose flight failed is still despawned below.
    Ref<Entity> instance;
    try {
        co_await start;
        instance = co_await GetProjectileInstance(flight.pack, flight.projectile, flight.container);
        co_await Launch(*instance, flight, index);
    } catch (...) {
        Log::UnlessCancelled();
    }
    if (instance) {
        AssetPool::Despawn(instance.Get());
    }
}

} // namespace Core::Items
