/*
 * Shows a bomb's remaining time as two digits, and sets the text anew only when the whole second
 * changes.
 */
#include "board/Game.CoreKernel.Tintrove/Features/BombFeatureView.h"

namespace Game::CoreKernel::TintroveCore {

void BombFeatureView::Describe(Fields& field) {
    field("_timerText", _timerText);
    field("_timer", _timer);
    field("_root", _root);
    Super::Describe(field);
}

void BombFeatureView::OnTick() {
    // The fraction is cut off, so 9.8 and 9.1 both show 09, and 0.9 already shows 00 although time
    // is left. Before the first call the optional is empty and differs from any number, so the
    // text is set even for 0.
    if (const int seconds = Truncate(Model().Remaining()); seconds != _remainingInteger) {
        _remainingInteger = seconds;
        _timerText->SetText(fmt::format("{:02}", seconds));
    }
}

void BombFeatureView::OnInitialize(BlockView&) {
    OnTick();
    PlaceIcon(*_timer);
}

} // namespace Game::CoreKernel::TintroveCore
