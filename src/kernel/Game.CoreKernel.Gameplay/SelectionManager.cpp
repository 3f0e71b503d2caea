/*
 * Maps a pressed point to the block drawn there, tests whether it may be picked, and lifts or
 * lowers its view. The shared state is _selected and _selectedView: TrySelect fills the first
 * alone while a booster waits for its target, and ForceSelect sets both when a drag begins.
 * Deselect empties both, and until then TrySelect refuses further presses.
 */
#include "kernel/Game.CoreKernel.Gameplay/SelectionManager.h"

#include "kernel/Game.CoreKernel.Tintrove/Restrictions/BlockRestriction.h"

namespace Game::CoreKernel::TintroveCore {

void SelectionManager::Inject(Injector& in) {
    in(_gameplayManager);
    in(_viewManager);
    in(_levelModel);
    in(_restrictionsController);
}

std::shared_ptr<BlockModel> SelectionManager::BlockDrawnAt(Vec2 worldPoint) const {
    const Layout& layout = _levelModel->GetLayout();
    const Tile tile = layout.PixelToTile(worldPoint);
    const auto corners = layout.PolygonCorners(tile);
    // This is 0 at corner 2 and 1 at corner 0. With those at y = 10 and y = 14, a press at y = 11
    // gives 0.25, which picks the block below if the override is 0.3.
    const float height = (worldPoint.y - corners[2].y) / (corners[0].y - corners[2].y);

    // A block's top reaches into the cell above it.
    const auto below = _levelModel->Layer().TryGetBlock(tile.Add(Tile::Direction(QuorlDirection::Down)));
    const bool onItsTop = below && height <= _viewManager->GetLevelView().CellTopOverridePercent();
    return onItsTop ? below : _levelModel->Layer().TryGetBlock(tile);
}

bool SelectionManager::TrySelect(Vec2 worldPoint) {
    const auto block = _selected ? nullptr : BlockDrawnAt(worldPoint);
    const bool aiming = _gameplayManager->State() == GameplayState::Trick;
    // The null test has to come first, as the others read the block. Aiming waives only the
    // blocker test; an animation lock or a restriction still refuses.
    if (!block || (!aiming && block->HasFeature<IBlockBlocker>()) || _viewManager->IsLockedByAnimation(block.get()) ||
        !_restrictionsController->IsAvailable(BlockRestrictionModel(block))) {
        return false;
    }
    if (aiming) {
        _selected = block;
    } else {
        ForceSelect(block);
        // Only here: a dragged block is selected anew in each cell that it enters.
        if (_selectedView) {
            _viewManager->AudioManager().PlaySound(_viewManager->GetViewConfig().SwipeSfx);
        }
    }
    return true;
}

void SelectionManager::ForceSelect(std::shared_ptr<BlockModel> block) {
    _selected = std::move(block);
    _selectedView = _viewManager->TryGetBlockView(Require(_selected)).Dragged;
    if (_selectedView) {
        _selectedView->Select(_selected->Position());
    }
}

void SelectionManager::Deselect() {
    const auto block = std::exchange(_selected, nullptr);
    IBlockView* lifted = std::exchange(_selectedView, nullptr).Get();
    // Nothing was lifted, as with a booster's target, so there is no view to lower.
    if (!lifted) {
        return;
    }
    // By now the id may be that of a block on the next layer, and a pooled view may show another block.
    const bool isReplaced =
        _levelModel->Layer().HasBlock(block->ID()) && _levelModel->Layer().TryGetBlock(block->ID()) != block;
    IBlockView* current = isReplaced ? nullptr : _viewManager->TryGetBlockView(*block).Dragged;
    if (current) {
        current->Deselect(block->Position());
    }
    // When the block has left a group, current is its own view and lifted is the group's, so both
    // are lowered. Any other stale view is left alone.
    if (lifted != current && dynamic_cast<LinkedBlocksView*>(lifted)) {
        lifted->Deselect(block->Position());
    }
}

} // namespace Game::CoreKernel::TintroveCore
