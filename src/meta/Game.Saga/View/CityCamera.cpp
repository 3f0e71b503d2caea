#include "meta/Game.Saga/View/CityCamera.h"

#include "engine/render/Camera.h"
#include "engine/scene/Entity.h"
#include "ui/Core.UI/Screen/SafeArea.h"

namespace Game::Saga {

void CityCamera::Describe(Fields& field) {
    field("_width", _width);
    field("_buildings", _buildings);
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
    const float height = std::max(_roofs - _road, 1e-3F);
    const float fit = room / height;
    const float across = safe.width / _width;
    const float scale =
        std::max(fit <= across ? fit : std::min(fit, safe.width / (_buildings > 0 ? _buildings : _width)), 1e-3F);
    const float spare = std::max(room - height * scale, 0.F);
    camera.SetOrthographicSize(screen.y / scale / 2);
    Vec3 position = Owner().LocalPosition();
    position.y = _road - (safe.y + _foot * unit + spare / 3 - screen.y / 2) / scale;
    Owner().SetLocalPosition(position);
}

} // namespace Game::Saga
