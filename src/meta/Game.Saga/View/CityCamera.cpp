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
    field("_header", _header);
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
    float scale = fit;
    if (fit > across) {
        scale = std::min(fit, safe.width / (_buildings > 0 ? _buildings : _width));
    } else if (_header > 0) {
        // A screen wider than a phone's shape: the roofs may rise into the row kept for offers, up to the foot of the
        // district's header, so that the city takes more of the width.
        const float underHeader = (safe.height - (_foot + _header) * unit) / height;
        scale = std::max(fit, std::min(across, underHeader));
    }
    scale = std::max(scale, 1e-3F);
    const float spare = std::max(room - height * scale, 0.F);
    camera.SetOrthographicSize(screen.y / scale / 2);
    Vec3 position = Owner().LocalPosition();
    position.y = _road - (safe.y + _foot * unit + spare / 3 - screen.y / 2) / scale;
    Owner().SetLocalPosition(position);
}

} // namespace Game::Saga
