/*
 * Turns clicks into operations of the manager. Apart from making a group, an operation first asks
 * the view for the active group or the selected levels, and stops if they do not suit it. A dialog
 * then asks for names, a target or a yes, and its callback starts the task without waiting for it.
 * The callbacks hold the manager and not the window; the list catches up through the refresh
 * event.
 */
#include "editor/Game.CoreKernel.EditorState/LevelsPanelModalWindow.h"

namespace Game::LevelEditor {

using namespace UISolution;
using Names = std::vector<std::string>;

LevelsPanelModalWindow::LevelsPanelModalWindow(Element& root, GroupsLevelsManager& manager)
    : ModalWindow(root, "LevelsPanel"),
      _manager(manager),
      _yesNoDialog(std::make_shared<YesNoModalWindow>(root)),
      _renameDialog(std::make_shared<RenameModalWindow>(root)),
      _swapDialog(std::make_shared<SwapLevelModalWindow>(root, manager)),
      _selectGroupDialog(std::make_shared<SelectGroupModalWindow>(root, manager)) {
    SetTitle("Levels Panel");
    BuildBody();
    BuildFooter();
}

void LevelsPanelModalWindow::BuildBody() {
    Element& row = Body().Add().AddClasses({"horizontal-layout", "align_flex-end", "inner-group"});
    auto& groups = AddDropdown(row, "", nullptr);
    groups.SetName("Groups").AddClasses({"flex-grow"});
    AddIconButton(row, Icons::Plus, Weakly(this, &LevelsPanelModalWindow::AddGroup), ButtonStyle::Success);
    AddIconButton(row, Icons::Edit, Weakly(this, &LevelsPanelModalWindow::RenameGroup));
    AddIconButton(row, Icons::Remove, Weakly(this, &LevelsPanelModalWindow::DeleteGroup), ButtonStyle::Danger);

    auto& list = Body().Add<Toolkit::ListView>();
    list.SetName("Levels").AddClasses({"flex-grow", "level-list"});
    // The dropdown got no handler of its own above. It and the list are handed to the view, which
    // the other methods ask for the active group and the selection.
    _view = std::make_shared<GroupViewPanel>(groups, list, *_manager);
}

void LevelsPanelModalWindow::BuildFooter() {
    // `action` is `auto` so that it takes both a pointer to a method and a lambda.
    const auto add = [this](std::string text, auto action, std::string_view style = ButtonStyle::Default) {
        AddButton(Footer(), std::move(text), Weakly(this, action), style).AddClasses({"flex-grow"});
    };
    add("Move To", [this] { Transfer(&GroupsLevelsManager::MoveToGroup); });
    add("Copy To", [this] { Transfer(&GroupsLevelsManager::CopyToGroup); });
    add("Rename", &LevelsPanelModalWindow::RenameLevels);
    add("Swap", &LevelsPanelModalWindow::SwapLevels);
    add("Delete", &LevelsPanelModalWindow::DeleteLevels, ButtonStyle::Danger);
    add("Select All", [this] { _view->SelectAll(); });
    add("Clear Select", [this] { _view->ClearSelection(); });
}

void LevelsPanelModalWindow::AddGroup() {
    _renameDialog->SetTitle("Create New Group");
    // One name is asked for, so the answer is `names[0]`.
    _renameDialog->Show([manager = _manager](const Names& names) { manager->CreateGroup(names[0]).Forget(); }, 1, "");
}

void LevelsPanelModalWindow::RenameGroup() {
    if (const auto group = _view->ActiveGroupID()) {
        _renameDialog->SetTitle("Rename Group");
        _renameDialog->Show(
            [manager = _manager, group](const Names& names) { manager->RenameGroup(*group, names[0]).Forget(); }, 1,
            *group);
    }
}

void LevelsPanelModalWindow::DeleteGroup() {
    if (!_view->ActiveGroupID()) {
        return;
    }
    // The dialog's callback gets a copy of this, so the group deleted is the one the question
    // named, even if another becomes active in the meantime. For a group `A` with 3 levels the
    // question reads "A is not Empty!" and, on the next line, "Group Delete A and 3 levels?"; an
    // empty group gets the short one.
    const GroupData data = _view->CreateGroupData(true);
    _yesNoDialog->Show({"Delete Group " + data.ID,
                        data.Levels.empty() ? "Are you sure?"
                                            : fmt::format("{0} is not Empty!\nGroup Delete {0} and {1} levels?",
                                                          data.ID, data.Levels.size()),
                        [manager = _manager, data] { manager->DeleteGroup(data).Forget(); }});
}

// Moving and copying differ only in the method of the manager that is called, so that comes in as
// a pointer. The outer brackets around `(*manager).*operation` are needed, because a call binds
// more tightly than `.*`. With no level selected the dialog does not open, and an empty target
// starts nothing.
void LevelsPanelModalWindow::Transfer(Task<> (GroupsLevelsManager::*operation)(GroupData, std::string)) {
    if (const GroupData data = _view->CreateGroupData(false); !data.Levels.empty()) {
        _selectGroupDialog->Show([manager = _manager, operation, data](const std::string& target) {
            if (!target.empty()) {
                ((*manager).*operation)(data, target).Forget();
            }
        });
    }
}

void LevelsPanelModalWindow::RenameLevels() {
    if (const GroupData data = _view->CreateGroupData(false); !data.Levels.empty()) {
        _renameDialog->SetTitle(data.Levels.size() > 1 ? "Rename Levels" : "Rename Level");
        // The count sets how many names the dialog asks for, as the manager wants one new id for
        // each level: three selected levels need three names.
        _renameDialog->Show(
            [manager = _manager, data](const Names& names) { manager->RenameLevels(data, names).Forget(); },
            int(data.Levels.size()), "");
    }
}

void LevelsPanelModalWindow::SwapLevels() {
    // A swap has one level on each side, so with none or several selected the button does nothing.
    // The selected level is the `from` side, and the dialog supplies the other.
    if (const GroupData data = _view->CreateGroupData(false); data.Levels.size() == 1) {
        const auto swap = [manager = _manager, data](const std::string& group, const std::string& level) {
            manager->SwapLevels(data.ID, data.Levels[0], group, level).Forget();
        };
        _swapDialog->SetTitle("Swap Levels");
        _swapDialog->Show(swap, data.ID);
    }
}

void LevelsPanelModalWindow::DeleteLevels() {
    if (const GroupData data = _view->CreateGroupData(false); !data.Levels.empty()) {
        // The title is left out and stays at the model's default. There is no handler for a no,
        // which then just hides the dialog.
        _yesNoDialog->Show({.Message = "Delete selected levels?",
                            .YesHandler = [manager = _manager, data] { manager->DeleteLevelsProcess(data).Forget(); }});
    }
}

} // namespace Game::LevelEditor
