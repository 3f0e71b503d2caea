#pragma once

#include "editor/Game.CoreKernel.EditorState/GroupsLevelsManager.h"

namespace Game::LevelEditor {

/// Asks for one name, or for the stem and first number of a series.
class RenameModalWindow final : public UISolution::ModalWindow {
public:
    using Callback = std::function<void(std::vector<std::string>)>;

    explicit RenameModalWindow(Element& root);

    /// The callback gets `amount` names, none of them empty. Closing does not call it.
    void Show(Callback renameCallback, int amount, std::string oldName);

private:
    void BeforeHide() override { _callback = nullptr; }
    void Apply();

    Callback _callback;
    int _amount = 1;
    Ref<Toolkit::TextField> _name;
    Ref<Toolkit::IntegerField> _number;
};

/// Base of the dialogs in which a group is picked from the catalogue, or a new one named. The last change counts.
class GroupChoiceWindow : public UISolution::ModalWindow {
protected:
    GroupChoiceWindow(Element& root, std::string name, GroupsLevelsManager& manager);

    /// Proposes that group, or the first for an empty name, and shows the dialog.
    void ShowAt(std::string group);
    const std::string& Group() const { return _group; }

    Ref<GroupsLevelsManager> _manager;
    Ref<Toolkit::TextField> _newGroupName;

private:
    void ShowNewGroupPanel(bool shown);

    Ref<Element> _choicePanel;
    Ref<Element> _newGroupPanel;
    Ref<Toolkit::Dropdown> _groups;
    std::string _group;
};

class SaveLevelModalWindow final : public GroupChoiceWindow {
public:
    SaveLevelModalWindow(Element& root, GroupsLevelsManager& manager);

    /// Either may be empty.
    void Show(const std::string& group, const std::string& level);

private:
    void Save();

    Ref<Toolkit::TextField> _levelName;
};

class SelectGroupModalWindow final : public GroupChoiceWindow {
public:
    using Callback = std::function<void(std::string)>;

    SelectGroupModalWindow(Element& root, GroupsLevelsManager& manager);

    /// Closing answers with an empty name.
    void Show(Callback groupSelected);

private:
    void CloseClicked() override;
    void Answer(const std::string& group);

    Callback _callback;
};

} // namespace Game::LevelEditor
