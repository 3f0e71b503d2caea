/*
 * Declares two pack views, one that keeps the base behaviour and one that can animate its amount.
 */
#pragma once

#include "economy/Core.Items.UI/SinglePackView.h"
#include "ui/Core.UI/Controls/BurstAnimator.h"

namespace Game::Tricks {

class SingleConsumablePackView final : public Items::SinglePackView {
    ENGINE_TYPE(SingleConsumablePackView, Items::SinglePackView)
};

/// A pack whose amount can be counted to another.
class UpdatableConsumablePackView final : public Items::SinglePackView {
    ENGINE_TYPE(UpdatableConsumablePackView, Items::SinglePackView)

    void Describe(Fields& field) override;

    // Takes half a second unless instant.
    void UpdateCount(const Items::PackPtr& pack, bool instant);
    // Shows the first pack and ignores the rest.
    void UpdateCount(const Items::Packs& packs, bool instant) { UpdateCount(First(packs), instant); }

private:
    // The base view's own display passes through here too, without a visible count.
    void ShowAmount(const Items::PackPtr& pack) override { UpdateCount(pack, true); }

    // Optional; without it the amount is set by the base view.
    Ref<UI::BurstAnimator> _burstAnimator;
};

} // namespace Game::Tricks
