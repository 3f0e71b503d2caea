#include "meta/Game.Saga/View/CityCamera.h"

#include "engine/render/Camera.h"
#include "engine/scene/Entity.h"
#include "ui/Core.UI/Screen/SafeArea.h"

namespace Game::Saga {

void CityCamera::Describe(Fields& field) {
    field("_width", _width);
    field("_road", _road);
    field("_roofs", _roofs);
    field("_canvas", _canvas);
    field("_foot", _foot);
    field("_sky", _sky);
}

void CityCamera::OnUpdate() {
    Camera& camera = Require(Owner().GetComponent<Camera>());
    const Vec2 screen = glm::max(camera.PixelSize(), Vec2(1));
    const Rect safe = UI::SafeArea::GetSafeArea();
    // Pixels to a unit of the canvas, and to a world unit.
    const float unit = std::min(screen.x / _canvas.x, screen.y / _canvas.y);
    const float room = safe.height - (_foot + _sky) * unit;
    const float scale = std::max(std::min(safe.width / _width, room / std::max(_roofs - _road, 1e-3F)), 1e-3F);
    camera.SetOrthographicSize(screen.y / scale / 2);
    Vec3 position = Owner().LocalPosition();
    position.y = _road - (safe.y + _foot * unit - screen.y / 2) / scale;
    Owner().SetLocalPosition(position);
}

} // namespace Game::Saga
