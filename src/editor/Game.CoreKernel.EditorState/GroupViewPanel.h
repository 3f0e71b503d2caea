#pragma once

#include "editor/Game.CoreKernel.EditorState/GroupsLevelsManager.h"

namespace Game::LevelEditor {

/// Fills a drop-down with the catalogue's groups, and a list with the levels of the chosen one.
class GroupViewPanel final : public Object {
public:
    GroupViewPanel(Toolkit::Dropdown& dropdown, Toolkit::ListView& list, GroupsLevelsManager& groupProvider);

    /// None in an empty catalogue.
    std::optional<std::string> ActiveGroupID() const { return _dropdown->Choice(); }
    /// The shown group, with all its levels or with the selected ones.
    GroupData CreateGroupData(bool allLevels) const;

    void SelectAll() { _listView->SetAllSelected(true); }
    void ClearSelection() { _listView->SetAllSelected(false); }
    /// Stays at its group while that exists.
    void Refresh() { ShowGroups(ActiveGroupID().value_or("")); }
    void Reset() { ShowGroups(""); }

private:
    void ShowGroups(const std::string& current);
    void UpdateList();

    Ref<GroupsLevelsManager> _groupProvider;
    Ref<Toolkit::Dropdown> _dropdown;
    Ref<Toolkit::ListView> _listView;
    std::vector<std::string> _levels;
};

} // namespace Game::LevelEditor
