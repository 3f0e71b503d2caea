#pragma once

#include "engine/scene/Component.h"
#include "foundation/Core.Common/Common.h"
#include "meta/Game.Saga/View/CityFrame.h"

namespace Game::Saga {

/// Frames the city between the map's controls, on a screen of any shape. Its road runs a fixed height of the canvas
/// above the foot of the safe area, just over the play button, and its roofs stay a fixed height of the canvas below
/// the top of the safe area, under the district's header and the offers; the city is as large as that room and the
/// screen's width allow. A banner or a notch thus takes its room from the city, not from the controls, and a screen
/// taller than that lets the city grow on past the screen's width, as far as its buildings still fit across, and shares
/// what room is left between the sky, which takes two thirds, and the lawn under the road. A screen wide enough for a
/// column of offers at each side of the buildings with their buttons, where that makes the city larger, has the offers
/// stand there instead, and lets the roofs rise to the district's header. The canvases expand the same way, so what
/// they hold stays over its building.
class CityCamera final : public Component {
    ENGINE_TYPE(CityCamera, Component)

    void Describe(Fields& field) override;
    void Inject(Injector& in) override;

private:
    void OnEnable() override { OnUpdate(); }
    void OnUpdate() override;

    // In world units.
    /// What must fit across the screen, centred on the origin.
    float _width = 0;
    /// What a tall screen may narrow that to: the buildings with their buttons. None keeps `_width`.
    float _buildings = 0;
    /// The height at which the truck drives.
    float _road = 0;
    /// The height of the highest roof of any district, in any of its looks.
    float _roofs = 0;

    // In units of the canvas.
    /// The canvases' reference size, from which they expand.
    Vec2 _canvas{1440, 2560};
    /// From the foot of the safe area to the road.
    float _foot = 0;
    /// From the top of the safe area down to the roofs.
    float _sky = 0;
    /// From the top of the safe area down to the foot of the district's header, which the roofs may rise to when the
    /// offers stand beside the city.
    float _header = 0;
    /// What a column of offers takes at each side of the screen, from its edge. None keeps the offers in the sky.
    float _beside = 0;

    Ref<CityFrame> _frame;
};

} // namespace Game::Saga
