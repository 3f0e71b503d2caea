#pragma once

#include "board/Game.CoreKernel.Tintrove/Features/FeatureView.h"
#include "kernel/Game.CoreKernel.Tintrove/Features/LockFeatureModel.h"

namespace Game::CoreKernel::TintroveCore {

/// A chain over each cell, and a padlock with the number of keys still missing.
class LockFeatureView final : public BlockFeatureViewOf<LockFeatureModel>,
                              public IUpdatableFeatureView,
                              public IEditorUpdatableFeatureView {
    ENGINE_TYPE(LockFeatureView, BlockFeatureViewOf<LockFeatureModel>)

    void Describe(Fields& field) override;

    void OnCounted() override { _counterText->SetText(std::to_string(VisualCount)); }
    void OnEditorUpdate() override { OnInitialize(*Block()); }
    void OnDamage() { Trigger(DAMAGE_TRIGGER); }
    void PlayDestroy();

    Entity& Counter() const { return *_counter; }
    const std::vector<Ref<SpriteRenderer>>& Parts() const { return _parts; }

    /// Drops when a key arrives, which is later than the rules count it.
    int VisualCount = 0;

private:
    void OnInitialize(BlockView& blockView) override;

    std::vector<Ref<SpriteRenderer>> _parts;
    std::vector<Ref<SpriteRenderer>> _shadows;
    Ref<WorldLabel> _counterText;
    Ref<Entity> _counter;
};

} // namespace Game::CoreKernel::TintroveCore
