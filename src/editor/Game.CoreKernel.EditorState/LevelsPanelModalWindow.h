/*
 * Joins the view of groups and levels with the dialogs that its operations need. The view is made
 * in the constructor, by `BuildBody`, so `BeforeShow` and `Refresh` can use it without a check.
 */
#pragma once

#include "editor/Game.CoreKernel.EditorState/BrowserWindows.h"
#include "editor/Game.CoreKernel.EditorState/GroupViewPanel.h"
#include "editor/Game.CoreKernel.EditorState/NameWindows.h"

namespace Game::LevelEditor {

/// Where groups and levels are made, moved, copied, renamed, swapped and deleted.
class LevelsPanelModalWindow final : public UISolution::ModalWindow {
public:
    LevelsPanelModalWindow(Element& root, GroupsLevelsManager& manager);

    // The manager's operations are not awaited here, so this event is how the list learns of their
    // changes.
    void Subscribe(Handlers& on) override { on(GroupsLevelsEvent::REFRESH, &LevelsPanelModalWindow::Refresh); }

private:
    // Opening starts the view anew, while a refresh event goes to the view's own `Refresh`.
    void BeforeShow() override { _view->Reset(); }
    void Refresh() { _view->Refresh(); }
    void BuildBody();
    void BuildFooter();

    void AddGroup();
    void RenameGroup();
    void DeleteGroup();
    void Transfer(Task<> (GroupsLevelsManager::*operation)(GroupData, std::string));
    void RenameLevels();
    void SwapLevels();
    void DeleteLevels();

    Ref<GroupsLevelsManager> _manager;
    std::shared_ptr<GroupViewPanel> _view;
    std::shared_ptr<YesNoModalWindow> _yesNoDialog;
    std::shared_ptr<RenameModalWindow> _renameDialog;
    std::shared_ptr<SwapLevelModalWindow> _swapDialog;
    std::shared_ptr<SelectGroupModalWindow> _selectGroupDialog;
};

} // namespace Game::LevelEditor
