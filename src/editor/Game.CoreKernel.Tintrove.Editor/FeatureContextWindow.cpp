/*
 * Builds one row of input for each freeze or bomb on a block, and writes an edited number straight
 * to the model and then to its view. UpdateData must run for a block before the rows mean
 * anything; it replaces the rows of the block shown before. The numbers are read at that moment,
 * so a later change made elsewhere shows only after another UpdateData.
 */
#include "editor/Game.CoreKernel.Tintrove.Editor/FeatureContextWindow.h"

#include "board/Game.CoreKernel.Tintrove/Features/BombFeatureView.h"
#include "board/Game.CoreKernel.Tintrove/Features/FreezeFeatureView.h"

namespace Game::LevelEditor {

// Must name the same kinds that UpdateData makes rows for, or the window could open empty.
bool FeatureContextWindow::CanBeOpened(const BlockModel& block) {
    return block.HasFeature<FreezeFeatureModel>() || block.HasFeature<BombFeatureModel>();
}

FeatureContextWindow::FeatureContextWindow(Toolkit::Element& root)
    : WidgetWindow(root, "FeatureWindow"), _rows(Body().Add().AddClasses({"vertical-layout"})) {
    SetTitle("Features");
    _rows->Inline().Width = 850;
}

void FeatureContextWindow::UpdateData(const BlockModel& block) {
    _rows->Clear();
    for (const auto& feature : block.Features()) {
        if (const auto freeze = std::dynamic_pointer_cast<FreezeFeatureModel>(feature)) {
            // The callback holds the feature by shared pointer, so an edit still reaches a live
            // model if the block has dropped it.
            AddRow("Freeze", "Count:", freeze->GetCount(),
                   Weakly(this, [this, freeze](int count) { SetCount(*freeze, count); }));
        } else if (const auto bomb = std::dynamic_pointer_cast<BombFeatureModel>(feature)) {
            AddRow("Bomb", "Timer:", bomb->GetTimer(),
                   Weakly(this, [this, bomb](int seconds) { SetTimer(*bomb, seconds); }));
        }
    }
}

void FeatureContextWindow::AddRow(std::string name, std::string caption, int value,
                                  std::function<void(const int&)> onChange) {
    Toolkit::Element& row = _rows->Add().SetName(name).AddClasses({"list-item-container", "vertical-layout"});
    // `name` is used a second time here, so it is copied, while the caption and callback are moved
    // at their single use.
    row.Add().AddClasses({"horizontal-layout", "align-left", "weight-item__header"}).Add<Toolkit::Label>(name);
    row.Add().AddClasses({"separator"});
    row.Add<Toolkit::IntegerField>(std::move(caption), value, std::move(onChange));
}

void FeatureContextWindow::SetCount(FreezeFeatureModel& freeze, int count) {
    freeze.SetCount(count);
    // A feature without a view is still changed. The model is set first, so that the view is told
    // after the new count is in place.
    if (auto* view = _viewManager->TryGetView<FreezeFeatureView>(freeze)) {
        view->OnCounted();
    }
}

void FeatureContextWindow::SetTimer(BombFeatureModel& bomb, int seconds) {
    bomb.SetTimer(seconds);
    if (auto* view = _viewManager->TryGetView<BombFeatureView>(bomb)) {
        view->OnTick();
    }
}

} // namespace Game::LevelEditor
