#pragma once

#include "kernel/Game.CoreKernel.Gameplay/SelectionManager.h"

namespace Game::CoreKernel::TintroveCore {

/// Turns the pointer into picking, dragging and dropping blocks. It pushes a block's view, whose body alone keeps it
/// off the others, and has the model follow whichever cell the view is over.
class InputManager final : public Object, public ITickable {
    ENGINE_TYPE(InputManager, Object)

    void Inject(Injector& in) override;
    void Tick() override;

    /// A press. Tells the bus whether it picked a block.
    bool TrySelect(Vec2 worldPoint);
    /// Begins a drag of this block, held at this point.
    void ForceSelect(Vec2 worldPoint, std::shared_ptr<BlockModel> block);
    /// Asks the rules about the block, and about those glued to it.
    void HandleBlockMovement(std::shared_ptr<BlockModel> block);
    /// Drops it on its cell, and asks once more.
    void HandleStopBlockMovement(std::shared_ptr<BlockModel> block);

    /// Those that the view shows and that are still on the layer.
    BlockModels GetAllBlockModels(const IBlockView& view) const;
    /// Veils do not count.
    static bool CheckPositionOverUI(Vec2 screenPoint);

private:
    Vec2 PointerInWorld() const;
    bool IsAiming() const { return _gameplayManager->State() == GameplayState::Trick; }
    bool IsOnLayer(const std::shared_ptr<BlockModel>& block) const;

    void Drag();
    void Release(bool wasMissed);
    void Grip(Vec2 worldPoint);
    Tile CellUnderView(const BlockModel& block) const;
    void FollowViews(const BlockModels& blocks);
    void SnapToCells(IBlockView& view, const BlockModels& blocks);
    /// Whether any has left.
    bool AskRules(const BlockModels& blocks);

    Ref<Camera> _camera;
    Ref<SelectionManager> _selectionManager;
    Ref<GameplayManager> _gameplayManager;
    Ref<ViewManager> _viewManager;
    Ref<EventDispatcher> _dispatcher;
    Ref<LevelModel> _levelModel;

    MoveBlockModel _moveBlockModel;
    /// From the pointer to the origin of what it drags.
    Vec2 _dragStartOffset;
    /// The button came up while input was off.
    bool _missedRelease = false;
};

} // namespace Game::CoreKernel::TintroveCore
