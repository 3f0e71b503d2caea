#pragma once

#include "engine/scene/Component.h"
#include "foundation/Core.Common/Common.h"

namespace Core::UI {

/// Marks the title of a screen or a window, such as the auction's name on its ribbon: it tells the player where he is,
/// so that what lies over the screen for a while, such as a lesson's card, leaves it in sight where it can.
class ScreenTitle final : public Component {
    ENGINE_TYPE(ScreenTitle, Component)

public:
    /// Where the titles that are shown lie, in world space, leaving out those within `except`.
    static std::vector<Rect> Shown(const Entity& except);
};

} // namespace Core::UI
