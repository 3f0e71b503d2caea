#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Entity.h"
#include "foundation/Core.Common/Common.h"

#include <functional>
#include <vector>

namespace Core::UI {

/// A part of the scene drawn outside the canvases that takes the player's touches wherever no interface lies over it,
/// such as a level's board: a tooltip keeps clear of it as it does of buttons.
class LiveArea final : public Component {
    ENGINE_TYPE(LiveArea, Component)

    /// Its parts as the screen shows them, in pixels.
    std::function<std::vector<Rect>()> OnScreen;
};

/// A picture that the player reads, such as the world map's compass or a counter that takes no tap: a tooltip keeps
/// clear of it as it does of buttons, so that it hides nothing that the player looks to.
class KeptInSight final : public Component {
    ENGINE_TYPE(KeptInSight, Component)
};

/// Whether an interface takes a touch at this point of the screen before a live area under it does: any part of a
/// canvas does, but a window's veil, through which the area takes it. The parts of `passedOver`, where it is given,
/// are looked past, as if it were away.
bool InterfaceTakesTouchAt(Vec2 screenPoint, const Entity* passedOver = nullptr);

} // namespace Core::UI
