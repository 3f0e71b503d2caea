#pragma once

#include "editor/Game.CoreKernel.EditorState/ILevelEditorLocal.h"
#include "editor/Game.CoreKernel.Tintrove.Editor/Brushes.h"
#include "editor/Game.CoreKernel.Tintrove.Editor/FeatureContextWindow.h"
#include "interfaces/Game.Interface.Gateway/IGameStateGateway.h"
#include "interfaces/Game.Interface.LevelEditor/IUndoManager.h"

namespace Game::LevelEditor {

/// The puzzle's side of the editor: it puts records on the board and takes them off again, starts test runs, and turns
/// the pointer into edits.
class LevelEditorManager final : public Object,
                                 public ILevelEditorLocal,
                                 public ILevelEditorStateProvider,
                                 public ITickable {
public:
    /// The pointer's travel, in pixels, beyond which a press is a drag.
    static constexpr float TARGET_DRAG_DISTANCE = 100;
    /// The seconds of a press that rotates, on a phone.
    static constexpr double LONG_PRESS_TIME = 0.75;

    void Inject(Injector& in) override;

    Task<> Initialize() override { return _viewCreator->Initialize(); }
    void Undo() override { _undoManager->Undo(); }
    void Redo() override { _undoManager->Redo(); }
    void PlayLevel(const std::shared_ptr<ILevel>& overrideLevel) override;
    Task<> Populate(std::shared_ptr<ILevel> level) override;
    std::shared_ptr<LevelData> GetLevelData() const override;
    void CreatePanels(Element& root) override;

    void ApplyState(const UndoState& state) override { Build(state.Json).Forget(); }
    UndoState GetState() const override { return {GetLevelData()->ToJson()}; }

    void Tick() override;

    template <class TBrush, class... Args>
    void SetBrush(Args... args) {
        _brush = std::make_unique<TBrush>(*_editor, std::move(args)...);
    }

    /// After `Populate`.
    Signal<> OnLevelLoaded;

private:
    Task<> Build(std::string json);
    Tile TileUnderPointer(Vec2 offset = {}) const;
    void OnPress();
    void ProcessMouseEvent(bool rightClick);
    bool TryOpenContextMenu(const BlockModel& block);

    Ref<Container> _container;
    Ref<IUndoManager> _undoManager;
    Ref<ILevelSource> _levelSource;
    Ref<IGameStateGateway> _gateway;
    Ref<LevelModelEditor> _editor;
    Ref<ViewCreator> _viewCreator;

    std::unique_ptr<Brush> _brush;
    Ref<Element> _root;
    Ref<Element> _viewport;
    std::shared_ptr<FeatureContextWindow> _featureContextWindow;

    std::shared_ptr<BlockModel> _selected;
    float _dragDistance = 0;
    Vec2 _prevPosition;
    /// From the pointer to the picked block's origin, in the world.
    Vec2 _dragStartOffset;
    double _startPressTime = 0;
};

/// Control-Z undoes, and Control-Y redoes.
class EditorInputController final : public Object, public ITickable {
public:
    static bool ShiftPressed();
    static bool CtrlPressed();

    void Inject(Injector& in) override { in(_undoManager); }
    void Tick() override;

private:
    Ref<IUndoManager> _undoManager;
};

} // namespace Game::LevelEditor
