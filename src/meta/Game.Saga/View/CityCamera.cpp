/*
 * Sets the camera's size and height anew on each update, from the screen, the safe area and the
 * fields. It works in one scale, pixels to a world unit: first the largest with the offers in the
 * sky, then, if that is larger still, the one with the offers beside the city. The choice is
 * passed on to the CityFrame, if there is one.
 */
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
    field("_beside", _beside);
}

void CityCamera::Inject(Injector& in) {
    in.Optional(_frame);
}

void CityCamera::OnUpdate() {
    Camera& camera = Require(Owner().GetComponent<Camera>());
    const Vec2 screen = glm::max(camera.PixelSize(), Vec2(1));
    const Rect safe = UI::SafeArea::GetSafeArea();
    // Pixels to a unit of the canvas, and to a world unit.
    const float unit = std::min(screen.x / _canvas.x, screen.y / _canvas.y);
    const float height = std::max(_roofs - _road, 1e-3F);
    const float narrowest = _buildings > 0 ? _buildings : _width;
    // With the offers in the sky, under the header.
    float room = safe.height - (_foot + _sky) * unit;
    const float fit = room / height;
    const float across = safe.width / _width;
    // When the height allows more than `_width` does, only the buildings must fit. At 1440 pixels,
    // a width of 18 allows 80 and buildings of 12 allow 120, so a fit of 100 is kept whole.
    float scale = fit <= across ? fit : std::min(fit, safe.width / narrowest);
    // With the offers beside the buildings and their buttons, which may then rise to the header.
    bool beside = false;
    if (_beside > 0 && _header > 0) {
        const float tallest = safe.height - (_foot + _header) * unit;
        const float widest = (safe.width - 2 * _beside * unit) / narrowest;
        if (std::min(tallest / height, widest) > scale) {
            scale = std::min(tallest / height, widest);
            room = tallest;
            beside = true;
        }
    }
    if (_frame) {
        _frame->SetOffersBeside(beside);
        _frame->SetCeiling(_header > 0 ? safe.y + safe.height - _header * unit : 0.F);
    }
    scale = std::max(scale, 1e-3F);
    // Room is left over only where the width set the scale.
    const float spare = std::max(room - height * scale, 0.F);
    camera.SetOrthographicSize(screen.y / scale / 2);
    Vec3 position = Owner().LocalPosition();
    // Puts the road at its pixel, counted from the screen's middle. For pixel 400 of 2000 at scale
    // 100, the camera stands 6 units above the road.
    position.y = _road - (safe.y + _foot * unit + spare / 3 - screen.y / 2) / scale;
    Owner().SetLocalPosition(position);
}

} // namespace Game::Saga
