/*
 * Waits until the map window is fully shown, explains it with one tap hint, then keeps a hand on
 * the active biome until the window closes.
 */
#include "tutorial/Game.Tutorial.Scripts/Map/TutorialMetaMap.h"

#include "engine/platform/RawInput.h"
#include "engine/tasks/FrameLoop.h"
#include "meta/Game.Saga/Map/MapWindow.h"

namespace Game::Saga {

void TutorialMetaMapConfig::Describe(Fields& field) {
    field("TapHandDelay", TapHandDelay);
    Super::Describe(field);
}

bool TutorialMetaMap::IsOwnWindow(const UI::WindowModel& window) const {
    return Is<MapWindowModel>(window);
}

Task<> TutorialMetaMap::Step1(CancellationToken token) {
    co_await Until([this] { return _windowManager->IsShowCompleted(MapWindow::TypeName); }, token);
    // Called once the map is shown, ahead of the hint, so completion does not depend on the tap or
    // on how long the window stays open.
    Complete();
    TrackStep("m5");
    NewTapHint("map_tutorial_text", Config().Hints[0]).VeilStatus = Advisor::VeilStatus::OnlyRaycast;
    co_await ShowHint(token);
    co_await WaitForTap(token);
    HideHint();
    co_await PointWhileOpen(token);
}

Task<> TutorialMetaMap::PointWhileOpen(CancellationToken token) {
    // Starts at the full delay so that the hand appears on the first pass. After a touch it
    // restarts from 0: with a delay of 3, the hand returns about three seconds after it was
    // hidden, even if the finger is still down.
    float hiddenFor = Config().TapHandDelay;
    while (_windowManager->IsOpened<MapWindow>()) {
        if (!HasHand()) {
            hiddenFor += Time::Delta();
            if (hiddenFor >= Config().TapHandDelay) {
                PointAt(AnchorOf("map_active_biome"), std::nullopt);
            }
        } else if (RawInput::Current().IsHeld(Key::PointerPrimary)) {
            HideHand();
            hiddenFor = 0;
        }
        co_await NextFrame(token);
    }
}

} // namespace Game::Saga
