/*
 * Ties a group drop-down to a list of that group's levels. A changed choice or a refresh copies
 * the levels into `_levels`, from which the rows are bound and the selected indices are turned
 * back into level names.
 */
#include "editor/Game.CoreKernel.EditorState/GroupViewPanel.h"

namespace Game::LevelEditor {

GroupViewPanel::GroupViewPanel(Toolkit::Dropdown& dropdown, Toolkit::ListView& list, GroupsLevelsManager& groupProvider)
    : _groupProvider(groupProvider), _dropdown(dropdown), _listView(list) {
    dropdown.Changed.Connect(this, [this](int) { UpdateList(); });
    list.IsSelectable = true;
    list.BindItem = Weakly(this, [this](Element& row, int index) {
        row.SetName(At(_levels, index)).Add<Toolkit::Label>(At(_levels, index));
    });
}

GroupData GroupViewPanel::CreateGroupData(bool allLevels) const {
    GroupData data{ActiveGroupID().value_or("")};
    if (allLevels) {
        data.Levels = _levels;
    } else {
        for (const int index : _listView->SelectedIndices()) {
            data.Levels.push_back(At(_levels, index));
        }
    }
    return data;
}

void GroupViewPanel::ShowGroups(const std::string& current) {
    _dropdown->SetOptions(_groupProvider->GroupIds(), current);
    // Called directly so that the levels are reread even when the choice stays the same.
    UpdateList();
}

void GroupViewPanel::UpdateList() {
    // Replaced before the item count is set, because rows look up their names here.
    _levels = _groupProvider->LevelsOf(ActiveGroupID().value_or(""));
    _listView->SetItemCount(int(_levels.size()));
}

} // namespace Game::LevelEditor
