#pragma once

#include "foundation/Core.Common/Common.h"

namespace Core::UI {

namespace AnimationsHelper {

/// How something that points up along the path a, b, c is turned at b. `weight` gets the first leg's share of the
/// length.
Quat GetMiddleRotation(Vec2 a, Vec2 b, Vec2 c, float& weight);
Quat GetMiddleRotation(Vec2 a, Vec2 b, Vec2 c);

} // namespace AnimationsHelper

} // namespace Core::UI
