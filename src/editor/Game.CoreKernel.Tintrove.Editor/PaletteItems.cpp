/*
 * Fills palette entries for blocks, exits and mechanics from their models when the list
 * initializes them. A block entry can also be turned, which redraws it and selects it again.
 */
#include "editor/Game.CoreKernel.Tintrove.Editor/PaletteItems.h"

#include "engine/scene/Template.h"

namespace Game::LevelEditor {

void EditorBlockItemView::Describe(Fields& field) {
    field("_icons", _icons);
    field("_state", _state);
    PaletteItemOf::Describe(field);
}

void EditorBlockItemView::Rotate() {
    // Works on a copy, which must be stored before Select, as that hands the stored model to
    // OnSelect. Otherwise the old rotation would be chosen.
    if (EditorBlockItemViewModel model = Model(); !model.IsSafe && !model.IsSafeX2) {
        ++model.Rotation;
        SetModel(std::move(model));
        UpdateForm();
        Select();
    }
}

Task<> EditorBlockItemView::OnInitialize(CancellationToken) {
    UpdateForm();
    return {};
}

void EditorBlockItemView::UpdateForm() {
    _state->SetState(Model().IsSafeX2 ? "SafeX2" : Model().IsSafe ? "Safe" : "Common");
    const FigureMap map = _gameplayConfig->GetFigure(Model().Figure).GetRotation(Model().Rotation).Map();
    for (std::size_t i = 0; const auto& icon : _icons->Children()) {
        // The map is indexed by column, then row. With a side of 3, icon 5 reads column 2, row 1.
        // Empty cells become transparent and keep their place in the grid.
        const bool filled = map.at(i % map.size()).at(i / map.size());
        Require(icon->GetComponent<Image>()).SetColor({0, 0, 0, filled ? 1.0f : 0.0f});
        ++i;
    }
}

void EditorExitItemView::Describe(Fields& field) {
    field("_skin", _skin);
    field("_exitView", _exitView);
    PaletteItemOf::Describe(field);
}

Task<> EditorExitItemView::OnInitialize(CancellationToken) {
    const ExitView& exit = Require(Require(_exitView).Root().GetComponent<ExitView>());
    // A free exit has its own sprite, and its colour is not looked at.
    _skin->SetSprite(Model().IsFree ? exit.FreeMain() : At(exit.Colors(), Model().Color));
    return {};
}

void EditorMechanicItemView::Describe(Fields& field) {
    field("_icon", _icon);
    PaletteItemOf::Describe(field);
}

Task<> EditorMechanicItemView::OnInitialize(CancellationToken) {
    _icon->SetSprite(Model().Mechanic->Thumbnail);
    return {};
}

} // namespace Game::LevelEditor
