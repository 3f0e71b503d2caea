#pragma once

#include "board/Game.CoreKernel.Tintrove/ViewManager.h"
#include "kernel/Game.CoreKernel.Gameplay/GameplayManager.h"
#include "kernel/Game.CoreKernel.Restrictions/IRestrictionsController.h"

namespace Game::CoreKernel::TintroveCore {

/// Decides which block a press picks, and whether it may be picked.
class SelectionManager final : public Object {
    ENGINE_TYPE(SelectionManager, Object)

    void Inject(Injector& in) override;

    /// Null when nothing is selected.
    const std::shared_ptr<BlockModel>& Selected() const { return _selected; }

    /// What is being dragged. Null also for a block that is selected as a booster's target.
    IBlockView* Lifted() const { return _selectedView.Get(); }
    /// While a booster waits for its target, locked and frozen blocks can be picked too, and nothing shows it.
    bool TrySelect(Vec2 worldPoint);
    /// Without any test.
    void ForceSelect(std::shared_ptr<BlockModel> block);
    void Deselect();

private:
    std::shared_ptr<BlockModel> BlockDrawnAt(Vec2 worldPoint) const;

    Ref<GameplayManager> _gameplayManager;
    Ref<ViewManager> _viewManager;
    Ref<LevelModel> _levelModel;
    Ref<IRestrictionsController> _restrictionsController;

    std::shared_ptr<BlockModel> _selected;
    /// What was lifted. It can be a group that the block has left since.
    Ref<IBlockView> _selectedView;
};

} // namespace Game::CoreKernel::TintroveCore
