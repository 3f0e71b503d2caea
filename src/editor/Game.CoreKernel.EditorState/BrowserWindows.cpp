/*
 * Lets the user pick a level by group, with a text search, and hands the pick to an action. The
 * base window reads groups and levels from the manager each time it opens, and keeps the chosen
 * group in `_group` and the chosen level in the drop-down. The derived windows add footer buttons
 * that load the pick, announce a new level or pass the pick to a callback.
 */
#include "editor/Game.CoreKernel.EditorState/BrowserWindows.h"

namespace Game::LevelEditor {

using namespace UISolution;

LevelChoiceWindow::LevelChoiceWindow(Element& root, std::string name, GroupsLevelsManager& manager)
    : ModalWindow(root, std::move(name)), _manager(manager) {
    SetTitle("Load Level");
    _groups = AddDropdown(Body(), "Groups", Weakly(this, [this](const std::string& group) { ShowGroup(group, ""); }));
    _search = Body().Add<Toolkit::TextField>("Search", "", Weakly(this, &LevelChoiceWindow::Search));
    _levels = AddDropdown(Body(), "Levels", nullptr);
    for (const Ref<Element>& field : Body().Children()) {
        field->AddClasses({"vertical-layout"});
    }
}

void LevelChoiceWindow::BeforeShow() {
    _groups->SetOptions(_manager->GroupIds(), _group);
    // The group is read back from the drop-down, since the remembered one may be gone from the
    // catalogue.
    ShowGroup(_groups->Choice().value_or(""), Level());
}

void LevelChoiceWindow::ShowGroup(std::string group, const std::string& level) {
    _group = std::move(group);
    _levels->SetOptions(_manager->LevelsOf(_group), level);
    // Set without notice, as Search would otherwise run and rebuild the list without the wanted
    // level.
    _search->SetValueWithoutNotice("");
}

void LevelChoiceWindow::Search(const std::string& text) {
    std::vector<std::string> levels = _manager->LevelsOf(_group);
    // Filters the group's full list each time, so shortening the text brings levels back; an empty
    // text matches all of them.
    std::erase_if(levels, [&](const std::string& id) { return id.find(text) == std::string::npos; });
    _levels->SetOptions(std::move(levels));
}

LoadLevelModalWindow::LoadLevelModalWindow(Element& root, GroupsLevelsManager& manager)
    : LevelChoiceWindow(root, "LoadDialog", manager) {
    AddButton(Footer(), "Load Level", Weakly(this, &LoadLevelModalWindow::Load), ButtonStyle::Primary);
    AddButton(Footer(), "New Level", Weakly(this, &LoadLevelModalWindow::StartNew), ButtonStyle::Success);
}

void LoadLevelModalWindow::Load() {
    _manager->LoadAndPopulate(_group, Level()).Forget();
    Hide();
}

void LoadLevelModalWindow::StartNew() {
    OnNewLevelClicked.Emit();
    Hide();
}

SwapLevelModalWindow::SwapLevelModalWindow(Element& root, GroupsLevelsManager& manager)
    : LevelChoiceWindow(root, "SwapDialog", manager) {
    AddButton(Footer(), "Swap", Weakly(this, &SwapLevelModalWindow::Swap), ButtonStyle::Primary);
}

void SwapLevelModalWindow::Show(Callback swapCallback, std::string group) {
    _callback = std::move(swapCallback);
    _group = std::move(group);
    ModalWindow::Show();
}

void SwapLevelModalWindow::Swap() {
    if (_callback) {
        _callback(_group, Level());
    }
    Hide();
}

} // namespace Game::LevelEditor
