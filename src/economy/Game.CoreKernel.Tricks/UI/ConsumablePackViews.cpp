/*
 * Shows a pack's amount through an animator where possible, and otherwise through the base view.
 */
#include "economy/Game.CoreKernel.Tricks/UI/ConsumablePackViews.h"

namespace Game::Tricks {

void UpdatableConsumablePackView::Describe(Fields& field) {
    field("_burstAnimator", _burstAnimator);
    Super::Describe(field);
}

void UpdatableConsumablePackView::UpdateCount(const Items::PackPtr& pack, bool instant) {
    const auto* counted = pack ? pack->As<Items::CountedPack>() : nullptr;
    // Null, uncounted and empty packs go to the base class. The call names Super because this
    // class's own ShowAmount leads back here and would recurse.
    if (counted && counted->Amount() > 0 && _burstAnimator) {
        _burstAnimator->Animate(counted->Amount(), instant ? 0 : 0.5f);
    } else {
        Super::ShowAmount(pack);
    }
}

} // namespace Game::Tricks
