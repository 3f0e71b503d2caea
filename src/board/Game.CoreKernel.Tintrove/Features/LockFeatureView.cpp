/*
 * Covers a block with chains, one for each filled cell, and shows how many charges are left.
 */
#include "board/Game.CoreKernel.Tintrove/Features/LockFeatureView.h"

#include "kernel/Game.CoreKernel.Tintrove/Models/LevelModel.h"

namespace Game::CoreKernel::TintroveCore {

void LockFeatureView::Describe(Fields& field) {
    field("_parts", _parts);
    field("_shadows", _shadows);
    field("_counterText", _counterText);
    field("_counter", _counter);
    Super::Describe(field);
}

void LockFeatureView::PlayDestroy() {
    for (const Ref<SpriteRenderer>& part : _parts) {
        // Which chains come back is decided in `OnInitialize`, by the cells of the next block.
        part->Owner().SetActive(false);
    }
    Trigger(DESTROY_TRIGGER);
}

void LockFeatureView::OnInitialize(BlockView& blockView) {
    constexpr int ChainOrder = 52;
    VisualCount = Model().Charges();
    OnCounted();

    // The offset is meant for a view at `LevelModel::SCALE`, so it shrinks with the view: at half
    // that scale, an offset of 0.26 lifts the chains by 0.13.
    const Vec3 rise(0, YOffset() * Owner().LocalScale().x / LevelModel::SCALE, 0);
    for (int i = 0; i < std::ssize(_parts); ++i) {
        const Entity& cell = *At(blockView.Parts(), i);
        Entity& chain = _parts[i]->Owner();
        chain.SetActive(cell.IsActiveSelf());
        chain.SetPosition(cell.Position() + rise);
        chain.SetLocalScale(cell.LocalScale());
        // Each shadow lies just below its chain: over a block of order 10, the chains get 62 and
        // their shadows 61. The two lists must match by index.
        _parts[i]->SetSortingOrder(blockView.Merged().SortingOrder() + ChainOrder);
        At(_shadows, i)->SetSortingOrder(_parts[i]->SortingOrder() - 1);
    }
    PlaceIcon(*_counter);
}

} // namespace Game::CoreKernel::TintroveCore
