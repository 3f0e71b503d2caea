/*
 * Puts a blob over each glued cell of a block, by matching its own parts with the block's parts by
 * index.
 */
#include "board/Game.CoreKernel.Tintrove/Features/GumFeatureView.h"

namespace Game::CoreKernel::TintroveCore {

void GumFeatureView::Describe(Fields& field) {
    field("_parts", _parts);
    field("_root", _root);
    Super::Describe(field);
}

void GumFeatureView::OnInitialize(BlockView& blockView) {
    constexpr float ShareOfCell = 0.75f;
    _root->SetActive(true);
    for (int i = 0; i < std::ssize(_parts); ++i) {
        const Entity& cell = *At(blockView.Parts(), i);
        // Parts run row by row: were `Side` 3, part 5 would be tile (2, 1).
        const bool glued = std::ranges::count(Model().Tiles(), Tile{i % BlockView::Side, i / BlockView::Side}) > 0;
        // A glued tile outside the block's shape gets no blob, because its cell is inactive.
        _parts[i]->SetActive(glued && cell.IsActiveSelf());
        _parts[i]->SetLocalScale(cell.LocalScale() * ShareOfCell);
        // Parts that were just switched off are included, so that their order is right as well.
        for (const auto& sprite : _parts[i]->GetComponentsInChildren<SpriteRenderer>(Search::IncludeInactive)) {
            sprite->SetSortingOrder(blockView.Merged().SortingOrder() + 1);
        }
    }
}

} // namespace Game::CoreKernel::TintroveCore
