#pragma once

#include "engine/scene/Component.h"
#include "foundation/Core.Common/Common.h"

namespace Game::Saga {

/// Keeps the whole city in view of the camera beside it, on a screen of any shape, and stands its foot on the foot of
/// the safe area: the road then runs just above the play button whether a banner lifts the controls or a tall screen
/// leaves room, and the room goes to the sky. The canvases expand the same way, so what they hold stays over its
/// building.
class CityCamera final : public Component {
    ENGINE_TYPE(CityCamera, Component)

    void Describe(Fields& field) override { field("_size", _size); }

private:
    void OnEnable() override { OnUpdate(); }
    void OnUpdate() override;

    /// In world units, centred on the origin.
    Vec2 _size;
};

} // namespace Game::Saga
