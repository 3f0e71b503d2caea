/*
 * Declares the two toolbars of the level editor. Both are built under a given root element and
 * then follow events through Subscribe; the second also needs Inject before its buttons can work.
 */
#pragma once

#include "editor/Game.CoreKernel.EditorState/GroupsLevelsManager.h"
#include "editor/Game.CoreKernel.EditorState/UndoManager.h"

namespace Game::LevelEditor {

/// The top bar: the catalogue's buttons, the open level's name, and the way out.
class LevelEditorNavbarLevels final : public Object {
public:
    LevelEditorNavbarLevels(Element& root, GroupsLevelsManager& groupsLevelsManager);

    void Subscribe(Handlers& on) override;
    void SetLevelName(std::string levelName) { _levelNameLabel->SetText(std::move(levelName)); }

    // The bar only emits these four; what a click leads to is up to whoever connects to them.
    Signal<> MenuClicked;
    Signal<> LoadLevelClicked;
    Signal<> SaveLevelClicked;
    Signal<> ExitClicked;

private:
    void OnLevelSaved();

    Ref<GroupsLevelsManager> _groupsLevelsManager;
    Ref<Toolkit::Label> _levelNameLabel;
};

/// The bar below it: undo and redo.
class LevelEditorNavbarControl final : public Object {
public:
    explicit LevelEditorNavbarControl(Element& root);

    void Inject(Injector& in) override;
    // Sets the buttons before the first event arrives. It reads _undoManager, so it depends on
    // Inject having run.
    void OnInjected() override { OnUndoStatusChanged(); }
    void Subscribe(Handlers& on) override;

private:
    void OnUndoStatusChanged();

    Ref<ILevelEditorLocal> _levelEditorLocal;
    Ref<UndoManager> _undoManager;
    Ref<Toolkit::Button> _undoButton;
    Ref<Toolkit::Button> _redoButton;
};

} // namespace Game::LevelEditor
