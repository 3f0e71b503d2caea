/*
 * Turns the pointer into block selection, dragging and booster targets, once per frame. A press
 * selects and grips a block, holding pushes its view towards the pointer, and a release sets it
 * down or, while a booster waits for its target, passes it to ProcessTrickInput. Views lead and
 * models follow: FollowViews writes the cells under the views into the layer, AskRules lets the
 * rules act, and SnapToCells lines the views up again. The rules may take a block off the layer,
 * so it has to be checked with IsOnLayer before further use.
 */
#include "kernel/Game.CoreKernel.Gameplay/InputManager.h"

#include "engine/input/EventSystem.h"
#include "engine/platform/RawInput.h"
#include "kernel/Game.CoreKernel.Tintrove/GameplayEvents.h"
#include "ui/Core.UI/Tooltips/LiveArea.h"

namespace Game::CoreKernel::TintroveCore {

void InputManager::Inject(Injector& in) {
    in(_camera, "CameraGameplay");
    in(_selectionManager);
    in(_gameplayManager);
    in(_viewManager);
    in(_dispatcher);
    in(_levelModel);
}

void InputManager::Tick() {
    if (!_viewManager->Initalized() || !_gameplayManager->Initialized()) {
        return;
    }
    const RawInput& input = RawInput::Current();
    if (const EventSystem* events = EventSystem::Current(); !events || !events->IsEnabled()) {
        // A release that happens while events are disabled would go unseen, so a pointer found up
        // is remembered until input is handled again.
        _missedRelease |= !input.IsHeld(Key::PointerPrimary);
        // Or a block in mid-swipe would fly on until it hit something.
        if (IBlockView* lifted = _selectionManager->Lifted()) {
            lifted->PushTo(lifted->Position(), 0);
        }
        return;
    }
    // A drag that a booster has interrupted ends on a cell, and does not pick the booster's target.
    if (IsAiming() && _selectionManager->Lifted()) {
        HandleStopBlockMovement(_selectionManager->Selected());
    }
    // Makes up for the unseen release once. A dragged block is set down, but passing true keeps it
    // from being taken as a booster's target.
    if (std::exchange(_missedRelease, false)) {
        Release(true);
    }

    if (input.WasPressed(Key::PointerPrimary)) {
        // While aiming, a press only selects; the target is settled on release.
        if (TrySelect(PointerInWorld()) && !IsAiming()) {
            HandleBlockMovement(_selectionManager->Selected());
        }
    } else if (input.IsHeld(Key::PointerPrimary) && !IsAiming()) {
        Drag();
    } else if (input.WasReleased(Key::PointerPrimary)) {
        Release(false);
    }
}

Vec2 InputManager::PointerInWorld() const {
    return _camera->ScreenToWorldPoint(Vec3(RawInput::Current().PointerPosition(), 0));
}

bool InputManager::CheckPositionOverUI(Vec2 screenPoint) {
    return UI::InterfaceTakesTouchAt(screenPoint);
}

bool InputManager::TrySelect(Vec2 worldPoint) {
    // The interface is checked first, so a press on it selects nothing underneath and is reported
    // as a click outside the level.
    const bool picked =
        !CheckPositionOverUI(RawInput::Current().PointerPosition()) && _selectionManager->TrySelect(worldPoint);
    if (picked) {
        Grip(worldPoint);
    }
    _dispatcher->Dispatch(InputEvent(picked ? InputEvent::INSIDE_LEVEL_CLICK : InputEvent::OUTSIDE_LEVEL_CLICK));
    return picked;
}

void InputManager::ForceSelect(Vec2 worldPoint, std::shared_ptr<BlockModel> block) {
    _selectionManager->ForceSelect(std::move(block));
    Grip(worldPoint);
}

void InputManager::Grip(Vec2 worldPoint) {
    if (const auto views = _viewManager->TryGetBlockView(*_selectionManager->Selected())) {
        // Keeps the block from jumping to the pointer. With the view at (2, 3) and a press at
        // (2.25, 3.5) the offset is (-0.25, -0.5), so a pointer at (4.25, 3.5) pulls the view
        // towards (4, 3).
        _dragStartOffset = Vec2(views.Dragged->Position()) - worldPoint;
    }
}

void InputManager::Drag() {
    const auto block = _selectionManager->Selected();
    if (!block) {
        return;
    }
    const auto views = _viewManager->TryGetBlockView(*block);
    // The clock runs during a drag, so a bomb may have removed the block while it was held.
    if (!views || !IsOnLayer(block)) {
        HandleStopBlockMovement(block);
        return;
    }
    views.Dragged->PushTo(PointerInWorld() + _dragStartOffset, _viewManager->GetViewConfig().DragSpeed);
    // The rules are asked only when the view has crossed into another cell; holding it over its
    // old one merely starts the clock.
    if (CellUnderView(*block) == block->Position()) {
        _gameplayManager->StartTimer();
    } else {
        HandleBlockMovement(block);
    }
}

void InputManager::Release(bool wasMissed) {
    const auto block = _selectionManager->Selected();
    if (!block) {
        return;
    }
    if (!IsAiming()) {
        HandleStopBlockMovement(block);
        return;
    }
    // The selection is dropped before the booster acts; the local pointer keeps the block alive
    // for the call below.
    _selectionManager->Deselect();
    if (!wasMissed) {
        _gameplayManager->ProcessTrickInput(block);
    }
}

void InputManager::HandleBlockMovement(std::shared_ptr<BlockModel> block) {
    IBlockView* view = block ? _viewManager->TryGetBlockView(*block).Dragged : nullptr;
    if (!view) {
        return;
    }
    view->UpdateSorting(*_levelModel);
    // Linked blocks are dragged as one view, so the whole group moves and is judged together.
    const BlockModels group = GetAllBlockModels(*view);
    FollowViews(group);
    // As long as no block has left, the views are not snapped, and the drag goes on smoothly
    // between cells.
    if (!AskRules(group)) {
        return;
    }

    SnapToCells(*view, group);
    const auto held = _selectionManager->Selected();
    _selectionManager->Deselect();
    _viewManager->UpdateGumConnectors(view);
    // A linked partner may have left while the held block stayed. Selecting it again measures the
    // grip anew from its snapped position, so the drag can continue.
    if (held && IsOnLayer(held)) {
        ForceSelect(PointerInWorld(), held);
    }
}

void InputManager::HandleStopBlockMovement(std::shared_ptr<BlockModel> block) {
    const bool isGone = !IsOnLayer(block);
    _selectionManager->Deselect();
    IBlockView* view = isGone ? nullptr : _viewManager->TryGetBlockView(*block).Dragged;
    if (!view) {
        return;
    }
    _viewManager->AudioManager().PlaySound(_viewManager->GetViewConfig().DropSfx);
    const BlockModels group = GetAllBlockModels(*view);
    // The models must take their cells from the views before snapping, because SnapToCells places
    // the views by the models; the other way round, the block would spring back to its old cell.
    FollowViews(group);
    SnapToCells(*view, group);
    view->UpdateSorting(*_levelModel);
    AskRules(group);
    _viewManager->UpdateGumConnectors(view);
}

BlockModels InputManager::GetAllBlockModels(const IBlockView& view) const {
    BlockModels blocks;
    for (const int id : view.GetModels()) {
        // Ids whose blocks are no longer on the layer are skipped, so the group may come back
        // smaller, or empty.
        if (auto block = _levelModel->Layer().TryGetBlock(id)) {
            blocks.push_back(std::move(block));
        }
    }
    return blocks;
}

bool InputManager::IsOnLayer(const std::shared_ptr<BlockModel>& block) const {
    // Compares the object and not just the id, so a different block found under the same id does
    // not count.
    return _levelModel->Layer().TryGetBlock(block->ID()) == block;
}

Tile InputManager::CellUnderView(const BlockModel& block) const {
    const auto views = _viewManager->TryGetBlockView(block);
    // A block without a view reports its own cell, which makes FollowViews leave it where it is.
    return views ? _levelModel->GetLayout().VectorToTile(views.Own->Position()) : block.Position();
}

void InputManager::FollowViews(const BlockModels& blocks) {
    _levelModel->Layer().MoveBlocks(blocks, [this](const BlockModel& block) { return CellUnderView(block); });
}

void InputManager::SnapToCells(IBlockView& view, const BlockModels& blocks) {
    const Layout& layout = _levelModel->GetLayout();
    // A linked group has an object of its own to snap, besides those of its blocks.
    if (auto* group = dynamic_cast<LinkedBlocksView*>(&view)) {
        group->Owner().SetPosition(layout.Snap(group->Position()));
    }
    for (const auto& block : blocks) {
        if (BlockView* own = _viewManager->TryGetBlockView(*block).Own) {
            own->Owner().SetPosition(layout.TileToPixel(block->Position()));
            own->UpdateSorting(block->Position());
        }
    }
}

bool InputManager::AskRules(const BlockModels& blocks) {
    // Every move starts the clock, the first one too: a block that stands at its exit leaves on the press, and one
    // flung at its exit may reach it before any frame has held it on its cell.
    if (!blocks.empty()) {
        _gameplayManager->StartTimer();
    }
    bool anyLeft = false;
    for (const auto& block : blocks) {
        // One move model is reused for all blocks, so it describes only the block being asked
        // about. The loop goes on after a block has left, because the others need their turn too.
        _gameplayManager->Process(_moveBlockModel.UpdateBlock(block));
        anyLeft |= !IsOnLayer(block);
    }
    return anyLeft;
}

} // namespace Game::CoreKernel::TintroveCore
