/*
 * Shows a freeze mechanic's charges and plays its damage and its end. The number is read from the
 * model each time and not counted here, so a repeated call does no harm.
 */
#pragma once

#include "board/Game.CoreKernel.Tintrove/Features/FeatureView.h"
#include "kernel/Game.CoreKernel.Tintrove/Features/FreezeFeatureModel.h"

namespace Game::CoreKernel::TintroveCore {

/// Ice in the block's shape, with the number of blocks that it waits for.
class FreezeFeatureView final : public BlockFeatureViewOf<FreezeFeatureModel>,
                                public IUpdatableFeatureView,
                                public IEditorUpdatableFeatureView {
    ENGINE_TYPE(FreezeFeatureView, BlockFeatureViewOf<FreezeFeatureModel>)

    void Describe(Fields& field) override;

    void OnCounted() override { _counterText->SetText(std::to_string(Model().Charges())); }
    void OnEditorStart() override;
    // Does the whole set-up again, since an edit may change the shape as well as the number. It
    // needs a block to be attached.
    void OnEditorUpdate() override { OnInitialize(*Block()); }
    // Plays the animation only. The number changes through `OnCounted`.
    void OnDamage() { Trigger(DAMAGE_TRIGGER); }
    void PlayDestroy();

private:
    void OnInitialize(BlockView& blockView) override;

    Ref<SpriteRenderer> _merged;
    Ref<WorldLabel> _counterText;
    Ref<Entity> _counter;
};

} // namespace Game::CoreKernel::TintroveCore
