#pragma once

#include "engine/physics/BoxCollider.h"
#include "foundation/Core.Common/Common.h"

namespace Core::CollidersUtilities {

/// A new child of `parent` whose box spans four world points. Any other number is logged, and gives null.
BoxCollider* CreateColliderFromPoints(Entity& parent, const std::vector<Vec2>& points);

} // namespace Core::CollidersUtilities
