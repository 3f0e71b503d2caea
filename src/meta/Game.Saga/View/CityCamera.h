#pragma once

#include "engine/scene/Component.h"
#include "foundation/Core.Common/Common.h"

namespace Game::Saga {

/// Keeps the whole city in view of the camera beside it, on a screen of any shape, and stands its foot on the foot of
/// the safe area: the road then runs just above the play button whether a banner lifts the controls or a tall screen
/// leaves room, and the room goes to the sky. The canvases expand the same way, so what they hold stays over its
/// building.
///
/// On a screen wider than `_widestAspect` the canvases keep the height that they have on that shape, and the city
/// keeps its size too, instead of growing with the screen's width: the roofs then stay as far under the district's
/// header as on a phone, and the room goes to the sides.
class CityCamera final : public Component {
    ENGINE_TYPE(CityCamera, Component)

    void Describe(Fields& field) override {
        field("_size", _size);
        field("_widestAspect", _widestAspect);
    }

private:
    void OnEnable() override { OnUpdate(); }
    void OnUpdate() override;

    /// In world units, centred on the origin.
    Vec2 _size;
    /// Width over height.
    float _widestAspect = 9.0F / 16;
};

} // namespace Game::Saga
