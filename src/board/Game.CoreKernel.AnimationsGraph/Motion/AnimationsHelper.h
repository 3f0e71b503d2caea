#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/Entity.h"
#include "foundation/Core.Common/Common.h"

namespace Game::CoreKernel {

namespace AnimationsHelper {

enum class Layer { Gameplay, UICamera, Overlay };

/// With its descendants. Its sorting group rises by 5 on leaving the board's layer, and sinks again on coming back.
/// Does nothing without a target.
void SwitchLayer(Entity* target, Layer layer);

float InOutCubic(float t);
float SmoothStep(float min, float max, float value);

struct MiddleRotation {
    Quat Rotation;
    /// The first leg's share of the way.
    float Weight = 0;
};

/// The heading at the bend `b` of a path in the plane; straight up is no rotation, and so is a leg of no length.
MiddleRotation GetMiddleRotation(Vec3 a, Vec3 b, Vec3 c);

} // namespace AnimationsHelper

namespace SceneObjectExtensions {

/// The camera that draws the entity. If there is none, logs that and gives null.
Camera* GetCamera(const Entity& target);

} // namespace SceneObjectExtensions

} // namespace Game::CoreKernel
