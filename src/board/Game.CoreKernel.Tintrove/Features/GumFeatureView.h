/*
 * Shows where a block is glued, from the tiles in the gum's model.
 */
#pragma once

#include "board/Game.CoreKernel.Tintrove/Features/FeatureView.h"
#include "kernel/Game.CoreKernel.Tintrove/Features/GumFeatureModel.h"

namespace Game::CoreKernel::TintroveCore {

/// A blob on each glued cell.
class GumFeatureView final : public BlockFeatureViewOf<GumFeatureModel>, public IEditorUpdatableFeatureView {
    ENGINE_TYPE(GumFeatureView, BlockFeatureViewOf<GumFeatureModel>)

    void Describe(Fields& field) override;
    // Can be repeated freely: each part is switched on or off anew, so a cell that is no longer
    // glued loses its blob.
    void OnEditorUpdate() override { OnInitialize(*Block()); }

private:
    void OnInitialize(BlockView& blockView) override;

    std::vector<Ref<Entity>> _parts;
    Ref<Entity> _root;
};

} // namespace Game::CoreKernel::TintroveCore
