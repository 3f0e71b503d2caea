/*
 * Builds three modal dialogs and turns what is entered in them into names. The rename dialog
 * composes a list of names and hands it to the callback given to Show. The other two share a base
 * that keeps the chosen group in one string, written both by the dropdown and by the text field
 * for a new name. One of them passes that group to the catalogue manager when saving a level, the
 * other to a callback.
 */
#include "editor/Game.CoreKernel.EditorState/NameWindows.h"

namespace Game::LevelEditor {

using namespace UISolution;

RenameModalWindow::RenameModalWindow(Element& root) : ModalWindow(root, "RenameDialog") {
    SetTitle("Rename");
    Element& row = Body().Add().AddClasses({"horizontal-layout", "align_flex-end", "inner-group"});
    _name = row.Add<Toolkit::TextField>("New Name");
    _name->AddClasses({"flex-grow", "vertical-layout"});
    _number = row.Add<Toolkit::IntegerField>("Number");
    _number->AddClasses({"vertical-layout"}).Inline().RelativeWidth = 0.3f;
    AddButton(Footer(), "Apply", Weakly(this, &RenameModalWindow::Apply));
}

void RenameModalWindow::Show(Callback renameCallback, int amount, std::string oldName) {
    _callback = std::move(renameCallback);
    _amount = amount;
    _name->SetValueWithoutNotice(std::move(oldName));
    _number->SetValueWithoutNotice(0);
    // Apply uses the number only for a series, so the field is hidden for a single name.
    SetVisibleByClass(*_number, amount > 1);
    ModalWindow::Show();
}

void RenameModalWindow::Apply() {
    const std::string& stem = _name->GetValue();
    // An empty stem leaves the dialog open and the callback in place, so a name can still be
    // typed.
    if (stem.empty()) {
        return;
    }
    std::vector<std::string> names;
    // Stem "Lvl", number 5 and amount 3 give Lvl_0005, Lvl_0006 and Lvl_0007. Four digits are a
    // minimum, so 12345 is written in full.
    for (int i = 0; i < _amount; ++i) {
        names.push_back(_amount > 1 ? fmt::format("{}_{:04}", stem, WrappingAdd(_number->GetValue(), i)) : stem);
    }
    if (_callback) {
        _callback(std::move(names));
    }
    // BeforeHide drops the callback, so hiding has to come after the call.
    Hide();
}

GroupChoiceWindow::GroupChoiceWindow(Element& root, std::string name, GroupsLevelsManager& manager)
    : ModalWindow(root, std::move(name)), _manager(manager) {
    const auto choose = Weakly(this, [this](const std::string& group) { _group = group; });

    _choicePanel = Body().Add().AddClasses({"horizontal-layout", "align_flex-end"});
    _groups = AddDropdown(*_choicePanel, "Groups", choose);
    _groups->AddClasses({"vertical-layout", "flex-grow"});
    AddIconButton(*_choicePanel, Icons::Plus, Weakly(this, [this] { ShowNewGroupPanel(true); }), ButtonStyle::Success);

    _newGroupPanel = Body().Add().AddClasses({"horizontal-layout", "align_flex-end"});
    _newGroupName = _newGroupPanel->Add<Toolkit::TextField>("New Group Name", "", choose);
    _newGroupName->AddClasses({"vertical-layout", "flex-grow"});
    AddIconButton(*_newGroupPanel, Icons::ArrowLeft, Weakly(this, [this] { ShowNewGroupPanel(false); }));
}

void GroupChoiceWindow::ShowAt(std::string group) {
    _groups->SetOptions(_manager->GroupIds(), group);
    _group = group.empty() ? _groups->Choice().value_or("") : std::move(group);
    // The proposed group may be a new one that the catalogue lacks. The dropdown's selection is
    // then cleared, so that it does not show a group other than the one in _group.
    if (_groups->Choice() != _group) {
        _groups->SetValueWithoutNotice(-1);
    }
    ShowNewGroupPanel(false);
    Show();
}

// Only visibility changes here: _group keeps its value until one of the fields reports a change.
void GroupChoiceWindow::ShowNewGroupPanel(bool shown) {
    SetVisibleByClass(*_choicePanel, !shown);
    SetVisibleByClass(*_newGroupPanel, shown);
}

SaveLevelModalWindow::SaveLevelModalWindow(Element& root, GroupsLevelsManager& manager)
    : GroupChoiceWindow(root, "SaveDialog", manager) {
    SetTitle("Save Level");
    _levelName = Body().Add<Toolkit::TextField>("Level Name");
    _levelName->AddClasses({"vertical-layout"});
    AddButton(Footer(), "Save", Weakly(this, &SaveLevelModalWindow::Save), ButtonStyle::Primary);
}

void SaveLevelModalWindow::Show(const std::string& group, const std::string& level) {
    ShowAt(group.empty() && _manager->Data().empty() ? "Group Name" : group);
    // This has to follow ShowAt, which sets the value that Group() returns.
    _newGroupName->SetValueWithoutNotice(Group());
    _levelName->SetValueWithoutNotice(level.empty() ? "Level Name" : level);
}

void SaveLevelModalWindow::Save() {
    // The dialog closes at once, without waiting for the save to finish or looking at its result.
    _manager->SaveLevel(Group(), _levelName->GetValue()).Forget();
    Hide();
}

SelectGroupModalWindow::SelectGroupModalWindow(Element& root, GroupsLevelsManager& manager)
    : GroupChoiceWindow(root, "SelectGroupDialog", manager) {
    SetTitle("Select Group");
    AddButton(Footer(), "Return", Weakly(this, [this] { Answer(Group()); }), ButtonStyle::Primary);
}

void SelectGroupModalWindow::Show(Callback groupSelected) {
    _callback = std::move(groupSelected);
    _newGroupName->SetValueWithoutNotice("");
    ShowAt("");
}

void SelectGroupModalWindow::CloseClicked() {
    Answer("");
    OnCloseHandler.Emit();
}

void SelectGroupModalWindow::Answer(const std::string& group) {
    // The callback is taken out before it is called, so one Show gets at most one answer.
    if (const Callback callback = std::exchange(_callback, nullptr)) {
        callback(group);
    }
    Hide();
}

} // namespace Game::LevelEditor
