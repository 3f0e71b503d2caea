#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/RectTransform.h"
#include "interfaces/Core.Interface.UI/IUIManager.h"

namespace Game {

/// Converts from the world of the gameplay camera to that of the interface. The map's and the level's scenes bind one.
class CameraManager final : public Object {
public:
    void Inject(Injector& in) override;

    Camera& UICamera() const { return *_uiCamera; }
    Camera& GameplayCamera() const { return *_gameplayCamera; }

    /// What the gameplay camera sees, in world units.
    Rect GetGameplayCameraWorldRect() const;
    /// The point that the UI camera shows at the same pixel.
    Vec3 WorldToUIPos(Vec3 point) const;
    /// Its centre is in the UI camera's world, while its size is in canvas units.
    Rect WorldToUIRect(const Rect& rect) const;
    static Vec2 CalculateCanvasRectSize(Vec2 min, Vec2 max, const RectTransform& canvas);
    /// Null for a layer that the scene does not have.
    RectTransform* GetUILayerTransform(UI::UILayer layer) const { return _uiManager->GetCanvasTransform(layer); }

private:
    Ref<Camera> _uiCamera;
    Ref<Camera> _gameplayCamera;
    Ref<UI::IUIManager> _uiManager;
};

} // namespace Game
