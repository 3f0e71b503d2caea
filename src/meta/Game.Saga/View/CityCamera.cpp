#include "meta/Game.Saga/View/CityCamera.h"

#include "engine/render/Camera.h"
#include "engine/scene/Entity.h"
#include "ui/Core.UI/Screen/SafeArea.h"

namespace Game::Saga {

void CityCamera::OnUpdate() {
    Camera& camera = Require(Owner().GetComponent<Camera>());
    const Vec2 screen = glm::max(camera.PixelSize(), Vec2(1));
    const Rect safe = UI::SafeArea::GetSafeArea();
    // Pixels to a world unit, at which the city fits between the notch and whatever covers the foot of the screen,
    // and is no larger than on the widest shape of the screen's height that it fills.
    const float scale =
        std::max(std::min({safe.width / _size.x, safe.height / _size.y, screen.y * _widestAspect / _size.x}), 1e-3F);
    camera.SetOrthographicSize(screen.y / scale / 2);
    Vec3 position = Owner().LocalPosition();
    position.y = (screen.y / 2 - safe.y) / scale - _size.y / 2;
    Owner().SetLocalPosition(position);
}

} // namespace Game::Saga
