#pragma once

#include "editor/Game.CoreKernel.EditorState/GroupsLevelsManager.h"

namespace Game::LevelEditor {

/// Base of the dialogs in which one level is picked. It opens where it was left, as far as that still exists.
class LevelChoiceWindow : public UISolution::ModalWindow {
protected:
    LevelChoiceWindow(Element& root, std::string name, GroupsLevelsManager& manager);

    /// Empty when there is none.
    std::string Level() const { return _levels->Choice().value_or(""); }

    Ref<GroupsLevelsManager> _manager;
    std::string _group;

private:
    void BeforeShow() override;
    void ShowGroup(std::string group, const std::string& level);
    void Search(const std::string& text);

    Ref<Toolkit::Dropdown> _groups;
    Ref<Toolkit::TextField> _search;
    Ref<Toolkit::Dropdown> _levels;
};

class LoadLevelModalWindow final : public LevelChoiceWindow {
public:
    LoadLevelModalWindow(Element& root, GroupsLevelsManager& manager);

    Signal<> OnNewLevelClicked;

private:
    void Load();
    void StartNew();
};

class SwapLevelModalWindow final : public LevelChoiceWindow {
public:
    using Callback = std::function<void(std::string group, std::string level)>;

    SwapLevelModalWindow(Element& root, GroupsLevelsManager& manager);

    void Show(Callback swapCallback, std::string group);

private:
    void Swap();

    Callback _callback;
};

} // namespace Game::LevelEditor
