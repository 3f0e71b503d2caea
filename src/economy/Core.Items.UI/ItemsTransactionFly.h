#pragma once

#include "economy/Core.Items.UI/TransactionFlyProcessor.h"
#include "fx/Core.Fly/ProjectileConfig.h"
#include "interfaces/Core.Interface.UI/IUIManager.h"

namespace Core::Items {

/// Flies items over the overlay canvas, from where the context says to their counter.
class ItemsTransactionFly final : public TransactionFlyProcessor {
public:
    void Inject(Injector& in) override;

private:
    std::optional<Burst> TryGetProjectile(const Pack& pack, int amount) const override;
    Lerping::AnimationTargetPtr TryGetTarget(const Pack& pack, const TransactionContext& context) const override;
    Lerping::AnimationTargetPtr TryGetSource(const Pack& pack, const TransactionContext& context) const override;
    Entity* GetContainer() const override;

    Ref<UI::IUIManager> _uiManager;
    Ref<Fly::ProjectileConfig> _projectileConfig;
};

} // namespace Core::Items
