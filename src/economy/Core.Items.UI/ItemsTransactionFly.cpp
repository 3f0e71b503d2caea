/*
 * Decides what flies for a pack gained, how many pieces, from where and to where; the base class
 * runs the flight itself. For each pack the base's ProcessPack calls TryGetProjectile first, then
 * GetContainer, TryGetSource and TryGetTarget, and drops the pack if one of them has no answer.
 * The source depends on the class of the transaction's context, while the target is normally the
 * anchor registered under the item's GUID.
 */
#include "economy/Core.Items.UI/ItemsTransactionFly.h"

#include "ui/Core.UI/Layout/AnchorManager.h"

namespace Core::Items {

void ItemsTransactionFly::Inject(Injector& in) {
    TransactionFlyProcessor::Inject(in);
    in(_uiManager);
    in(_projectileConfig);
}

std::optional<TransactionFlyProcessor::Burst> ItemsTransactionFly::TryGetProjectile(const Pack& pack,
                                                                                    int amount) const {
    const auto entry = _projectileConfig->TryGetItem(pack.Reference().Guid(), static_cast<int>(UI::UILayer::UI));
    if (!entry) {
        return {};
    }
    const auto* unlimited =
        pack.Kind() == PackKind::Unlimited ? dynamic_cast<const Fly::ProjectileUnlimitedItem*>(entry.get()) : nullptr;
    // An unlimited pack whose entry is of the unlimited class has its own range, and its own
    // projectile if one is set; otherwise the common ones apply.
    const RangeInt limit = unlimited ? unlimited->UnlimitedLimit() : entry->Limit();
    return Burst{unlimited && unlimited->Unlimited() ? unlimited->Unlimited() : entry->Projectile(),
                 amount < limit.From ? limit.From : std::min(amount, limit.To)};
}

Lerping::AnimationTargetPtr ItemsTransactionFly::TryGetTarget(const Pack& pack,
                                                              const TransactionContext& context) const {
    // A position given by the context wins over the item's anchor.
    if (const std::optional<Vec3> position = context.TryGetTarget(pack.Reference())) {
        return std::make_shared<Lerping::AnimationTargetPoint>(*position);
    }
    Entity* anchor = UI::AnchorManager::GetAnchor(pack.Reference().Guid());
    return std::make_shared<Lerping::AnimationTargetFunc>(
        [goal = Ref(anchor ? anchor : &_cameraUI->Owner()), last = Vec3()]() mutable {
            return goal ? last = goal->Position() : last;
        });
}

Lerping::AnimationTargetPtr ItemsTransactionFly::TryGetSource(const Pack& pack,
                                                              const TransactionContext& context) const {
    // A world position has to be converted between the cameras; the other two contexts are used as
    // they are. A context of another class gives null, and then nothing flies for the pack.
    if (const auto* world = dynamic_cast<const WorldPositionTransactionContext*>(&context)) {
        return WorldToUITarget(world->Position);
    }
    if (const auto* anchors = dynamic_cast<const AnchorContext*>(&context)) {
        const std::optional<std::string> id = anchors->TryGetAnchor(pack.Reference());
        Ref<Entity> anchor;
        return id && UI::AnchorManager::TryGetAnchor(*id, anchor)
                   ? std::make_shared<Lerping::AnimationTargetTransform>(anchor)
                   : nullptr;
    }
    const auto* point = dynamic_cast<const PositionTransactionContext*>(&context);
    return point ? std::make_shared<Lerping::AnimationTargetPoint>(point->Position) : nullptr;
}

Entity* ItemsTransactionFly::GetContainer() const {
    const RectTransform* canvas = _uiManager->GetCanvasTransform(UI::UILayer::Overlay);
    return canvas ? &canvas->Owner() : nullptr;
}

} // namespace Core::Items
