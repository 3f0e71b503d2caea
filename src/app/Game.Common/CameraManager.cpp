/*
 * Converts points and rectangles between the two cameras by way of screen pixels, and measures the
 * gameplay view.
 */
#include "app/Game.Common/CameraManager.h"

#include "engine/scene/Entity.h"

namespace Game {

void CameraManager::Inject(Injector& in) {
    in(_uiCamera, "CameraUI");
    in(_gameplayCamera, "CameraGameplay");
    in(_uiManager);
}

Rect CameraManager::GetGameplayCameraWorldRect() const {
    // The orthographic size is half the height. A size of 5 with an aspect of 0.5 gives a view 5
    // wide and 10 high.
    const float height = 2 * _gameplayCamera->OrthographicSize();
    return Rect::FromCenter(_gameplayCamera->Owner().Position(), {height * _gameplayCamera->Aspect(), height});
}

Vec3 CameraManager::WorldToUIPos(Vec3 point) const {
    return _uiCamera->ScreenToWorldPoint(_gameplayCamera->WorldToScreenPoint(point));
}

// Converts two opposite corners, which is enough while neither camera is turned against the other.
// The scene must have the UI layer, whose scale sets the size.
Rect CameraManager::WorldToUIRect(const Rect& rect) const {
    const Vec2 min = WorldToUIPos({rect.Min(), 0});
    const Vec2 max = WorldToUIPos({rect.Max(), 0});
    const Vec2 size = CalculateCanvasRectSize(min, max, Require(GetUILayerTransform(UI::UILayer::UI)));
    return Rect::FromCenter(min + (max - min) / 2.0f, size);
}

Vec2 CameraManager::CalculateCanvasRectSize(Vec2 min, Vec2 max, const RectTransform& canvas) {
    // Corners 4 units apart on a canvas scaled to 0.01 give a size of 400.
    return (max - min) / Vec2(canvas.Owner().LocalScale());
}

} // namespace Game
