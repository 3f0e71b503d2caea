/*
 * Connects the puzzle's buttons to the level editor and shows the level's time, size and layers.
 * Buttons with a number go through Connect, which checks for a level, runs the handler and
 * refreshes the display. Loading a level and applying an undo state refresh it too.
 */
#include "editor/Game.CoreKernel.Tintrove.Editor/TintroveLevelEditorHUD.h"

#include "foundation/Core.Common/TimeText.h"

namespace Game::LevelEditor {

void TintroveLevelEditorHUD::ValueButton::Describe(Fields& field) {
    field("button", Control);
    field("value", Argument);
}

void TintroveLevelEditorHUD::Describe(Fields& field) {
    field("_palettes", _palettes);
    field("_tabs", _tabs);
    field("_layers", _layers);
    field("_layerMoves", _layerMoves);
    field("_timeSteps", _timeSteps);
    field("_widthSteps", _widthSteps);
    field("_heightSteps", _heightSteps);
    field("_deleteLayerToggle", _deleteLayerToggle);
    field("_timeText", _timeText);
    field("_fieldWidthText", _fieldWidthText);
    field("_fieldHeightText", _fieldHeightText);
    Super::Describe(field);
}

void TintroveLevelEditorHUD::Inject(Injector& in) {
    Super::Inject(in);
    in(_manager);
    in(_editor);
}

void TintroveLevelEditorHUD::Subscribe(Handlers& on) {
    Super::Subscribe(on);
    // Undo can change the size, time and layers without any button here being pressed.
    on(UndoEvent::APPLIED, &TintroveLevelEditorHUD::Refresh);
}

void TintroveLevelEditorHUD::Expose(Actions& action) {
    Super::Expose(action);
    action("OnLayerAddClicked", &TintroveLevelEditorHUD::OnLayerAddClicked);
    action("PlayClicked", &TintroveLevelEditorHUD::PlayClicked);
}

Task<> TintroveLevelEditorHUD::ShowInitiation(CancellationToken token) {
    _manager->OnLevelLoaded.Connect(this, &TintroveLevelEditorHUD::OnLevelLoaded);
    Connect(_tabs, &TintroveLevelEditorHUD::OnTabChanged);
    Connect(_layers, &TintroveLevelEditorHUD::OnLayerClicked);
    Connect(_layerMoves, &TintroveLevelEditorHUD::OnLayerMoveClicked);
    Connect(_timeSteps, &TintroveLevelEditorHUD::ChangeTime);
    Connect(_widthSteps, &TintroveLevelEditorHUD::OnChangeFieldWidth);
    Connect(_heightSteps, &TintroveLevelEditorHUD::OnChangeFieldHeight);
    OnTabChanged(EditorPalettes::FieldTab);
    return Super::ShowInitiation(std::move(token));
}

void TintroveLevelEditorHUD::Connect(const ValueButtons& buttons, void (TintroveLevelEditorHUD::*handler)(int)) {
    for (const ValueButton& button : buttons) {
        // The lambda outlives the loop, so it holds copies of the handler and the number.
        button.Control->Clicked.Connect(this, [this, handler, argument = button.Argument] {
            // The handlers reach for the level, which is required to exist, so a click before
            // loading is ignored.
            if (_editor->HasLevel()) {
                (this->*handler)(argument);
                Refresh();
            }
        });
    }
}

void TintroveLevelEditorHUD::OnLevelLoaded() {
    OnTabChanged(EditorPalettes::FieldTab);
    // Delete mode does not carry over to another level, where the next layer click would remove a
    // layer.
    _deleteLayerToggle->SetOn(false);
    Refresh();
}

void TintroveLevelEditorHUD::Refresh() {
    // An undo event may arrive while no level is present.
    if (!_editor->HasLevel()) {
        return;
    }
    const LevelModel& level = _editor->Level();
    _timeText->SetText(TimeText::Format(level.GetLevelData().Time, TimeFormat::d_h_m_s_short, " "));
    _fieldWidthText->SetText(std::to_string(level.Width()));
    _fieldHeightText->SetText(std::to_string(level.Height()));
    // Buttons past the last layer are hidden: with two layers, only those with index 0 and 1 show.
    for (const auto& [button, index] : _layers) {
        button->Owner().SetActive(index < _editor->LayerCount());
        Require(button->Owner().GetComponent<Core::UI::StateViewContainer>())
            .SetState(index == level.LayerIndex() ? "Active" : "Inactive");
    }
}

void TintroveLevelEditorHUD::OnLayerClicked(int index) {
    if (index >= _editor->LayerCount()) {
        return;
    }
    // The toggle stays on after a removal, so several layers can be deleted in a row.
    if (_deleteLayerToggle->IsOn()) {
        _editor->RemoveLayer(index);
    } else {
        _editor->SwitchLayer(index);
    }
}

// Bound by name and not through Connect, so it checks for a level and refreshes by itself. Leaving
// delete mode makes the next layer click select again.
void TintroveLevelEditorHUD::OnLayerAddClicked() {
    _deleteLayerToggle->SetOn(false);
    if (_editor->HasLevel()) {
        _editor->AddLayer();
        Refresh();
    }
}

// A 6 by 8 field with a delta of (1, 0) becomes 7 by 8. Glue is updated afterwards because
// shrinking may have removed blocks that it joined.
void TintroveLevelEditorHUD::Resize(Vec2i delta) {
    _editor->ChangeFieldSize(_editor->GetCurrentFieldSize() + delta);
    _editor->UpdateGum();
}

void TintroveLevelEditorHUD::PlayClicked() {
    if (_editor->HasLevel()) {
        _manager->PlayLevel(nullptr);
    }
}

} // namespace Game::LevelEditor
