#pragma once

#include "engine/scene/Component.h"
#include "foundation/Core.Common/Common.h"

namespace Engine {
class Camera;
} // namespace Engine

namespace Game {

/// Pulls the camera beside it back on a narrow screen, so that the board is never cut off at the sides.
class CameraWidthKeeper final : public Component {
    ENGINE_TYPE(CameraWidthKeeper, Component)

    void Describe(Fields& field) override { field("_minView", _minView); }

private:
    void OnEnable() override { Fit(); }
    void OnLateUpdate() override { Fit(); }
    void Fit();

    /// The world units that are always seen, across and up.
    Vec2 _minView;
};

} // namespace Game
