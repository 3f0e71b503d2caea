/*
 * Changes the order of the cameras so that the board is drawn above the interface, and puts it
 * back afterwards. Highlight and Dispose work as a pair: in between, the background camera also
 * keeps the gameplay camera's background, which Dispose reads back from it.
 */
#include "board/Game.CoreKernel.Tintrove/Windows/GameplayHighlighter.h"

#include "board/Game.CoreKernel.Tintrove/ViewManager.h"
#include "engine/canvas/Canvas.h"
#include "engine/scene/RectTransform.h"
#include "foundation/Core.Common/Extensions/EntityExtensions.h"

namespace Game::CoreKernel::TintroveCore {

namespace {

// The interface's camera lies between the two.
constexpr float RestingDepth = 1;
constexpr float LiftedDepth = 3;

} // namespace

void GameplayHighlighter::Inject(Injector& in) {
    in(_cameraUI, "CameraUI");
    in(_cameraBackground, "CameraBackground");
    in(_cameraGameplay, "CameraGameplay");
    in(_viewManager);
    in(_uiManager);
}

// Call Dispose before calling this again, as a second call would copy the emptied background over
// the saved one.
void GameplayHighlighter::Highlight() {
    _cameraBackground->Owner().SetActive(true);
    _cameraBackground->SetOrthographicSize(_cameraGameplay->OrthographicSize());
    // Whichever camera draws first clears the screen.
    _cameraBackground->SetBackground(_cameraGameplay->Background());
    // Cleared only after the copy above. With a background of its own, the lifted camera would
    // paint over what was drawn before it.
    _cameraGameplay->SetBackground(std::nullopt);
    _cameraGameplay->SetDepth(LiftedDepth);
    MoveSurroundings(GameplayBackgroundLayer);
}

void GameplayHighlighter::Dispose() {
    // With either of these gone there is nothing left to restore.
    if (!_cameraGameplay || !_viewManager) {
        return;
    }
    _cameraBackground->Owner().SetActive(false);
    if (const RectTransform* overlay = _uiManager->GetCanvasTransform(UI::UILayer::Overlay)) {
        Require(overlay->Owner().GetComponent<Canvas>()).SetCamera(_cameraUI);
    }
    _cameraGameplay->SetBackground(_cameraBackground->Background());
    _cameraGameplay->SetDepth(RestingDepth);
    MoveSurroundings(int(UI::UILayer::Gameplay));
}

// Moves only the front, the side shadow and the background root. Blocks and walls keep their
// layer, and so stay with the lifted camera.
void GameplayHighlighter::MoveSurroundings(int layer) const {
    const LevelView& level = _viewManager->GetLevelView();
    level.Front().Owner().SetLayer(layer);
    level.SideShadow().Owner().SetLayer(layer);
    SetLayer(level.BackgroundRoot(), layer, true);
}

} // namespace Game::CoreKernel::TintroveCore
