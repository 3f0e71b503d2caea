#pragma once

#include "editor/Game.CoreKernel.EditorState/LevelEditorHUD.h"
#include "editor/Game.CoreKernel.Tintrove.Editor/EditorPalettes.h"
#include "engine/canvas/Button.h"
#include "engine/text/Label.h"

namespace Game::LevelEditor {

/// Adds the puzzle's own controls to the editor: tabs, layers, clock, field size and test run.
class TintroveLevelEditorHUD final : public LevelEditorHUD {
    ENGINE_TYPE(TintroveLevelEditorHUD, LevelEditorHUD)

    void Describe(Fields& field) override;
    void Inject(Injector& in) override;
    void Subscribe(Handlers& on) override;
    void Expose(Actions& action) override;

private:
    /// A button, and the number that it passes to its handler.
    struct ValueButton {
        void Describe(Fields& field);

        Ref<Button> Control;
        int Argument = 0;
    };
    using ValueButtons = std::vector<ValueButton>;

    Task<> ShowInitiation(CancellationToken token) override;
    /// The handler runs only while there is a level.
    void Connect(const ValueButtons& buttons, void (TintroveLevelEditorHUD::*handler)(int));
    void OnLevelLoaded();
    void Refresh();

    void OnTabChanged(int index) { _palettes->OnTabChanged(index); }
    void OnLayerClicked(int index);
    void OnLayerAddClicked();
    void OnLayerMoveClicked(int step) { _editor->MoveLayer(step).Forget(); }
    void ChangeTime(int seconds) { _editor->Level().GetLevelData().ChangeTime(seconds); }
    void OnChangeFieldWidth(int delta) { Resize({delta, 0}); }
    void OnChangeFieldHeight(int delta) { Resize({0, delta}); }
    void Resize(Vec2i delta);
    void PlayClicked();

    Ref<EditorPalettes> _palettes;
    ValueButtons _tabs;
    ValueButtons _layers;
    ValueButtons _layerMoves;
    ValueButtons _timeSteps;
    ValueButtons _widthSteps;
    ValueButtons _heightSteps;
    Ref<Toggle> _deleteLayerToggle;
    Ref<Label> _timeText;
    Ref<Label> _fieldWidthText;
    Ref<Label> _fieldHeightText;

    Ref<LevelEditorManager> _manager;
    Ref<LevelModelEditor> _editor;
};

} // namespace Game::LevelEditor
