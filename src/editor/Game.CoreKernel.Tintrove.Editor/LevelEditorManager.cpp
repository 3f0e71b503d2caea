/*
 * Loads levels into the editor and turns pointer input into edits of the open one. A press picks a
 * block, holding the primary button drags it once the pointer has travelled far enough, and a
 * release short of that is a click. A click rotates or recolours the block, opens its numbers, or
 * goes to the current brush. The picked block and the travelled distance last from press to
 * release, while loading a level drops the pick and hides the numbers window.
 */
#include "editor/Game.CoreKernel.Tintrove.Editor/LevelEditorManager.h"

#include "engine/platform/RawInput.h"
#include "foundation/Core.Common/Device.h"
#include "foundation/Core.Json/Json.h"
#include "kernel/Game.CoreKernel.Gameplay/InputManager.h"

namespace Game::LevelEditor {
namespace {

/// A level's data may be the record itself, or a string that holds it.
std::string TextOf(const JsonValue& data) {
    const std::string text = data.IsNull() ? "" : data.ToText();
    // A record that starts with a brace is returned as it is. Text that starts with a quote is
    // decoded once, so "{\"a\":1}" in quotes becomes {"a":1}; if that fails, the result is empty.
    return text.starts_with('"') ? Json::Deserialize<std::string>(text).value_or("") : text;
}

} // namespace

void LevelEditorManager::Inject(Injector& in) {
    in(_container);
    in(_undoManager);
    in(_levelSource);
    in(_gateway);
    in(_editor);
    in(_viewCreator);
}

void LevelEditorManager::PlayLevel(const std::shared_ptr<ILevel>& overrideLevel) {
    const std::string text = overrideLevel ? TextOf(overrideLevel->Data) : GetState().Json;
    // Without an override, the text is the editor's current state, but the ids are those of the
    // last level. If there is none, both ids are empty.
    const std::shared_ptr<ILevel>& named = overrideLevel ? overrideLevel : _levelSource->Last();
    _gateway->EnterCore(named ? named->ID : "", named ? named->GroupID : "", text, "editor").Forget();
}

// Undo steps of the old level must not apply to the new one, so they go first. Listeners are told
// only after the build has finished. A null level gives a blank record.
Task<> LevelEditorManager::Populate(std::shared_ptr<ILevel> level) {
    _undoManager->Reset();
    co_await Build(level ? TextOf(level->Data) : "");
    OnLevelLoaded.Emit();
}

std::shared_ptr<LevelData> LevelEditorManager::GetLevelData() const {
    return _editor->HasLevel() ? _editor->Level().GetData() : std::make_shared<LevelData>();
}

void LevelEditorManager::CreatePanels(Element& root) {
    _root = root;
    root.Add().SetName("header").AddClasses({"flex-grow"});
    _viewport = root.Add().SetName("viewport").AddClasses({"flex-grow", "expand-max"});
}

Task<> LevelEditorManager::Build(std::string json) {
    const auto record = json.empty() ? std::make_shared<LevelData>() : LevelData::Parse(json);
    // Both would go on editing the level that is replaced.
    _selected = nullptr;
    if (_featureContextWindow) {
        _featureContextWindow->Hide();
    }
    co_await _editor->CreateFrom(record);
}

void LevelEditorManager::Tick() {
    const RawInput& input = RawInput::Current();
    const Vec2 position = input.PointerPosition();
    // The previous position is stored before the early return below, so movement over the
    // interface is not added as one jump when the pointer comes back to the board.
    const float travel = glm::distance(std::exchange(_prevPosition, position), position);
    if (!_editor->HasLevel() || InputManager::CheckPositionOverUI(position)) {
        return;
    }

    if (input.WasPressed(Key::PointerPrimary) || input.WasPressed(Key::PointerSecondary)) {
        OnPress();
    } else if (input.IsHeld(Key::PointerPrimary)) {
        // This sums the path and not the distance from the press: 5 right and 5 back make 10. A
        // drag therefore stays a drag even if it ends where it began.
        _dragDistance += travel;
        if (_selected && _dragDistance > TARGET_DRAG_DISTANCE) {
            _editor->MoveBlock(*_selected, TileUnderPointer(_dragStartOffset));
        }
    }

    const bool rightRelease = !Device::Mobile() && input.WasReleased(Key::PointerSecondary);
    if (rightRelease || input.WasReleased(Key::PointerPrimary)) {
        if (_dragDistance <= TARGET_DRAG_DISTANCE) {
            ProcessMouseEvent(rightRelease);
        }
        _selected = nullptr;
        _dragDistance = 0;
    }
}

Tile LevelEditorManager::TileUnderPointer(Vec2 offset) const {
    return _editor->Level().GetLayout().PixelToTile(_editor->Views().PointerInWorld() + offset);
}

void LevelEditorManager::OnPress() {
    _startPressTime = Time::UnscaledElapsed();
    _dragDistance = 0;
    _selected = _editor->BlockAt(_editor->PointedCell(TileUnderPointer()));
    if (_selected) {
        // Keeps the grabbed point under the pointer. With the block at (4, 4) and a press at (4.5,
        // 4.2), the offset is (-0.5, -0.2), so a pointer at (6.5, 4.2) moves the block to (6, 4).
        _dragStartOffset =
            _editor->Level().GetLayout().TileToPixel(_selected->Position()) - _editor->Views().PointerInWorld();
    }
}

void LevelEditorManager::ProcessMouseEvent(bool rightClick) {
    // A release over the interface leaves the selection behind, and its layer may have been left since.
    const auto block = _selected && _editor->Layer().HasBlock(_selected->ID()) ? _selected : nullptr;
    const bool onDevice = Device::Mobile();

    // Returns even when no block was picked, so this gesture never reaches the brush.
    if (EditorInputController::CtrlPressed() ||
        (onDevice && Time::UnscaledElapsed() - _startPressTime > LONG_PRESS_TIME)) {
        if (block) {
            _editor->RotateBlock(*block);
        }
        return;
    }
    if (block) {
        const bool asksForNumbers =
            EditorInputController::ShiftPressed() || (onDevice && dynamic_cast<MechanicBrush*>(_brush.get()));
        // A block without a freeze or bomb opens nothing, and the click goes on to the uses below.
        if (asksForNumbers && TryOpenContextMenu(*block)) {
            return;
        }
        // On a device, a tap recolours if there is no brush or the brush has no use for blocks.
        // Elsewhere a right click recolours, except with BlockRemoveBrush, which then removes the
        // block.
        if (onDevice ? !(_brush && _brush->WorksOnBlocks())
                     : rightClick && !dynamic_cast<BlockRemoveBrush*>(_brush.get())) {
            _editor->RecolorBlock(*block);
            return;
        }
    }
    if (_brush) {
        _brush->Draw(TileUnderPointer(), block.get());
    }
    // Reached after a brush has had its turn, or with no brush at all; rotating, recolouring and
    // opening the window return earlier.
    _editor->UpdateGum();
}

bool LevelEditorManager::TryOpenContextMenu(const BlockModel& block) {
    if (!FeatureContextWindow::CanBeOpened(block)) {
        return false;
    }
    // Made at the first use and then kept, so later calls only refill and show it.
    if (!_featureContextWindow) {
        _featureContextWindow = _container->Create<FeatureContextWindow>(*_root);
    }
    _featureContextWindow->UpdateData(block);
    _featureContextWindow->Show();
    _featureContextWindow->SetToPosition(_viewport->PanelRect().Center());
    return true;
}

bool EditorInputController::ShiftPressed() {
    return RawInput::Current().IsHeld(Key::Shift);
}

bool EditorInputController::CtrlPressed() {
    return RawInput::Current().IsHeld(Key::Control);
}

void EditorInputController::Tick() {
    // Shift held with Control blocks both shortcuts. If Z and Y go down in the same frame, undo
    // wins.
    if (!CtrlPressed() || ShiftPressed()) {
        return;
    }
    if (RawInput::Current().WasPressed(Key::Z)) {
        _undoManager->Undo();
    } else if (RawInput::Current().WasPressed(Key::Y)) {
        _undoManager->Redo();
    }
}

} // namespace Game::LevelEditor
