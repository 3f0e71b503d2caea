#pragma once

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

} // namespace Core::UI
