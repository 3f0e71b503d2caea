/*
 * Builds the editor's two toolbars and keeps them in step with the editor through events. The
 * upper one mostly turns clicks into signals for its owner, and rewrites its label when a level is
 * loaded or saved. The lower one forwards clicks to the level editor and enables its buttons by
 * what the undo manager still holds. Its buttons are built before injection, so their handlers
 * look up the editor only when clicked.
 */
#include "editor/Game.CoreKernel.EditorState/Navbars.h"

namespace Game::LevelEditor {

using namespace UISolution;

LevelEditorNavbarLevels::LevelEditorNavbarLevels(Element& root, GroupsLevelsManager& groupsLevelsManager)
    : _groupsLevelsManager(groupsLevelsManager) {
    // The inner lambda keeps a reference to the signal, so only signals that live as long as this
    // bar may be passed, as its own members do.
    const auto raise = [this](Signal<>& signal) { return Weakly(this, [&signal] { signal.Emit(); }); };
    Element& bar = root.Add().SetName("LevelsBar").AddClasses({"navbar", "navbar-primary"});

    Element& row = bar.Add().AddClasses({"horizontal-layout"});
    AddIconButton(row, Icons::Menu, raise(MenuClicked), ButtonStyle::Primary);
    AddIconButton(row, Icons::Update, Weakly(&groupsLevelsManager, &GroupsLevelsManager::ReloadLevels));
    AddIconButton(row, Icons::ArrowDown, raise(LoadLevelClicked));
    AddIconButton(row, Icons::Save, raise(SaveLevelClicked));

    _levelNameLabel = bar.Add<Toolkit::Label>("Level Name | Group Name");
    _levelNameLabel->SetName("level-name").AddClasses({"label-primary-color", "text-center", "flex-grow"});
    _levelNameLabel->Inline().FontSize = 50;
    AddIconButton(bar, Icons::Cross, raise(ExitClicked), ButtonStyle::Danger);
}

void LevelEditorNavbarLevels::Subscribe(Handlers& on) {
    // Loading and saving can both change which level is current, so they share one handler.
    on(GroupsLevelsEvent::LEVEL_LOADED, &LevelEditorNavbarLevels::OnLevelSaved);
    on(GroupsLevelsEvent::LEVEL_SAVED, &LevelEditorNavbarLevels::OnLevelSaved);
}

void LevelEditorNavbarLevels::OnLevelSaved() {
    const auto& level = _groupsLevelsManager->CurrentLevel();
    // Level "L3" of group "G1" is shown as "G1 | L3"; without a current level only the separator
    // remains.
    SetLevelName(level ? level->GroupID + " | " + level->ID : " | ");
}

LevelEditorNavbarControl::LevelEditorNavbarControl(Element& root) {
    Element& bar = root.Add().SetName("ControlBar").AddClasses({"navbar", "navbar-secondary"});
    _undoButton = AddIconButton(bar, Icons::ArrowLeft, Weakly(this, [this] { _levelEditorLocal->Undo(); }));
    _redoButton = AddIconButton(bar, Icons::ArrowRight, Weakly(this, [this] { _levelEditorLocal->Redo(); }));
    bar.Add().AddClasses({"flex-grow"});
    bar.Add().AddClasses({"horizontal-layout", "align_center", "expand-height"});
}

void LevelEditorNavbarControl::Inject(Injector& in) {
    in(_levelEditorLocal);
    in(_undoManager);
}

void LevelEditorNavbarControl::Subscribe(Handlers& on) {
    on(UndoEvent::CHANGED, &LevelEditorNavbarControl::OnUndoStatusChanged);
    on(UndoEvent::APPLIED, &LevelEditorNavbarControl::OnUndoStatusChanged);
}

void LevelEditorNavbarControl::OnUndoStatusChanged() {
    _undoButton->SetInteractable(_undoManager->UndoAvailable());
    _redoButton->SetInteractable(_undoManager->RedoAvailable());
}

} // namespace Game::LevelEditor
