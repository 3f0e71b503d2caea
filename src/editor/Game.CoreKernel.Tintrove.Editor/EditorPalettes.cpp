/*
 * Keeps one brush in the manager in step with what the tabs show. Opening a tab fills its list a
 * frame later and selects the first item; choosing an item or switching a delete toggle then
 * replaces the brush. Items and the delete toggle of a palette exclude each other: choosing an
 * item switches the toggle off, and switching the toggle on clears the marks. The field tab has no
 * list, so it sets its brush directly.
 */
#include "editor/Game.CoreKernel.Tintrove.Editor/EditorPalettes.h"

namespace Game::LevelEditor {
namespace {

template <class View>
void ClearMarks(const Core::UI::ListView& list) {
    for (const Ref<View>& item : list.ActiveInstances<View>()) {
        item->Deselect();
    }
}

// An empty list selects nothing, so the brush stays as it was.
template <class View>
void SelectFirst(const Core::UI::ListView& list) {
    if (const auto items = list.ActiveInstances<View>(); !items.empty()) {
        items.front()->Select();
    }
}

} // namespace

void EditorPalettes::Palette::Describe(Fields& field) {
    field("tab", Tab);
    field("list", List);
    field("deleteToggle", DeleteToggle);
}

void EditorPalettes::Describe(Fields& field) {
    field("_tabButtons", _tabButtons);
    field("_fieldTab", _fieldTab);
    field("_exits", _exits);
    field("_blocks", _blocks);
    field("_mechanics", _mechanics);
}

void EditorPalettes::Inject(Injector& in) {
    in(_manager);
    in(_gameplayConfig);
    in(_viewConfig);
    in(_settings);
}

// The names are text of their own, so renaming a method leaves the name it is exposed under
// unchanged.
void EditorPalettes::Expose(Actions& action) {
    action("OnRotateClicked", &EditorPalettes::OnRotateClicked);
    action("OnExitDeleteToggleChanged", &EditorPalettes::OnExitDeleteToggleChanged);
    action("OnBlockDeleteToggleChanged", &EditorPalettes::OnBlockDeleteToggleChanged);
    action("OnMechanicsDeleteToggleChanged", &EditorPalettes::OnMechanicsDeleteToggleChanged);
}

// Both arguments are taken by value because the coroutine is not awaited and outlives the caller's
// temporaries, such as the vector from ExitItems.
template <class View, class TModel>
Task<> EditorPalettes::Spawn(Palette palette, std::vector<TModel> models) {
    co_await NextFrame();
    co_await palette.List->Spawn(models);
    // The tab may have been left during the two waits. Selecting then would replace the brush of
    // the tab that is open now.
    if (palette.Tab->IsActiveSelf()) {
        SelectFirst<View>(*palette.List);
    }
}

// Switching the toggle off must leave a brush other than the remover, so the palette goes back to
// its first item and not to the one chosen before.
template <class View, class RemoveBrush>
void EditorPalettes::OnDeleteToggleChanged(const Palette& palette) {
    if (palette.DeleteToggle->IsOn()) {
        _manager->SetBrush<RemoveBrush>();
        ClearMarks<View>(*palette.List);
    } else {
        SelectFirst<View>(*palette.List);
    }
}

void EditorPalettes::OnTabChanged(int index) {
    for (int tab = 0; tab < std::ssize(_tabButtons); ++tab) {
        _tabButtons[tab]->SetState(tab == index ? "Active" : "Inactive");
    }
    _fieldTab->SetActive(index == FieldTab);
    if (index == FieldTab) {
        // This runs even if the field tab was open already, which does no harm as the brush has no
        // settings.
        _manager->SetBrush<ObstaclesBrush>();
    }
    // SetOpen has to run for all three palettes on each change, since it also closes those that
    // are left. A second click on an open tab gives false, so its list is not filled again and the
    // chosen item stays.
    if (SetOpen(_exits, index == ExitsTab)) {
        Spawn<EditorExitItemView>(_exits, ExitItems()).Forget();
    }
    if (SetOpen(_blocks, index == BlocksTab)) {
        Spawn<EditorBlockItemView>(_blocks, BlockItems()).Forget();
    }
    if (SetOpen(_mechanics, index == MechanicsTab)) {
        Spawn<EditorMechanicItemView>(_mechanics, MechanicItems()).Forget();
    }
}

bool EditorPalettes::SetOpen(const Palette& palette, bool open) {
    // Read before SetActive, which would otherwise hide whether the tab has just opened.
    const bool wasOpen = palette.Tab->IsActiveSelf();
    palette.Tab->SetActive(open);
    if (!open) {
        // With notice, it would choose a brush of the tab that is being left.
        palette.DeleteToggle->SetOnWithoutNotice(false);
    }
    return open && !wasOpen;
}

std::vector<EditorExitItemViewModel> EditorPalettes::ExitItems() {
    const auto onSelect = Weakly(this, &EditorPalettes::OnExitSelected);
    std::vector<EditorExitItemViewModel> items;
    // The position in Skins serves as the colour. Three skins give items 0, 1 and 2, and the free
    // exit comes fourth.
    for (int color = 0; color < std::ssize(_viewConfig->Skins); ++color) {
        items.push_back({onSelect, color});
    }
    items.push_back({.OnSelect = onSelect, .IsFree = true});
    return items;
}

std::vector<EditorBlockItemViewModel> EditorPalettes::BlockItems() {
    const auto onSelect = Weakly(this, &EditorPalettes::OnBlockSelected);
    std::vector<EditorBlockItemViewModel> items;
    // The figure is its position in FigureConfigs, so reordering the configs changes which figure
    // an item places. The two safes follow the figures.
    for (int figure = 0; figure < std::ssize(_gameplayConfig->FigureConfigs()); ++figure) {
        items.push_back({onSelect, figure});
    }
    items.push_back({.OnSelect = onSelect, .IsSafe = true});
    items.push_back({.OnSelect = onSelect, .IsSafeX2 = true});
    return items;
}

std::vector<EditorMechanicItemViewModel> EditorPalettes::MechanicItems() {
    std::vector<EditorMechanicItemViewModel> items;
    for (const auto& mechanic : _settings->Items) {
        items.push_back({Weakly(this, &EditorPalettes::OnMechanicSelected), mechanic});
    }
    return items;
}

void EditorPalettes::OnExitSelected(const EditorExitItemViewModel& model) {
    // With notice, the toggle going off would run OnDeleteToggleChanged, which selects the first
    // item and so overrides this choice. The block and mechanic handlers rely on the same.
    _exits.DeleteToggle->SetOnWithoutNotice(false);
    _manager->SetBrush<ExitBrush>(model.Color, model.IsFree);
    ClearMarks<EditorExitItemView>(*_exits.List);
}

void EditorPalettes::OnBlockSelected(const EditorBlockItemViewModel& model) {
    _blocks.DeleteToggle->SetOnWithoutNotice(false);
    if (model.IsSafe || model.IsSafeX2) {
        // One flag is enough here: a plain safe passes false, and the x2 item passes true.
        _manager->SetBrush<SafeBrush>(model.IsSafeX2);
    } else {
        _manager->SetBrush<BlockBrush>(model.Figure, model.Rotation);
    }
    ClearMarks<EditorBlockItemView>(*_blocks.List);
}

void EditorPalettes::OnMechanicSelected(const EditorMechanicItemViewModel& model) {
    _mechanics.DeleteToggle->SetOnWithoutNotice(false);
    // The first feature alone decides. A mechanic that lists gum second gets MechanicBrush, which
    // works on the whole block and not on one cell.
    if (At(model.Mechanic->Features, 0)->FeatureType() == TypeOf<GumFeatureModel>()) {
        _manager->SetBrush<GumMechanicBrush>(model.Mechanic);
    } else {
        _manager->SetBrush<MechanicBrush>(model.Mechanic);
    }
    ClearMarks<EditorMechanicItemView>(*_mechanics.List);
}

void EditorPalettes::OnExitDeleteToggleChanged() {
    OnDeleteToggleChanged<EditorExitItemView, ExitRemoveBrush>(_exits);
}

void EditorPalettes::OnBlockDeleteToggleChanged() {
    OnDeleteToggleChanged<EditorBlockItemView, BlockRemoveBrush>(_blocks);
}

void EditorPalettes::OnMechanicsDeleteToggleChanged() {
    OnDeleteToggleChanged<EditorMechanicItemView, MechanicRemoveBrush>(_mechanics);
}

// BlockBrush keeps the rotation it was built with, so a turned item affects drawing only once
// OnBlockSelected has run again with the new value.
void EditorPalettes::OnRotateClicked() {
    for (const auto& item : _blocks.List->ActiveInstances<EditorBlockItemView>()) {
        if (item->IsSelected()) {
            item->Rotate();
        }
    }
}

} // namespace Game::LevelEditor
