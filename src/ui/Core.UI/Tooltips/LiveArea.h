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

/// A picture that the player reads and that takes no tap, such as the world map's compass: a tooltip keeps clear of it
/// as it does of buttons, so that it hides nothing that the player looks to.
class KeptInSight final : public Component {
    ENGINE_TYPE(KeptInSight, Component)
};

/// A row of buttons that steps aside while a tooltip that finds no place clear of them lies over it, such as the live
/// offers under the district's header: it fades out and takes no tap until the tooltip closes, so that the bubble hides
/// no button that still looks live.
class GivesWay final : public Component {
    ENGINE_TYPE(GivesWay, Component)

    /// Fades out and takes no taps while any tooltip that it gives way to shows; `to` is that tooltip.
    void GiveWayTo(const Object& to);
    void TakeBack(const Object& from);
    bool GivingWay() const { return !_to.empty(); }

private:
    void OnDisable() override;
    void Show(bool shown);

    std::vector<const Object*> _to;
};

/// Whether an interface takes a touch at this point of the screen before a live area under it does: any part of a
/// canvas does, but a window's veil, through which the area takes it. The parts of `passedOver`, where it is given,
/// are looked past, as if it were away.
bool InterfaceTakesTouchAt(Vec2 screenPoint, const Entity* passedOver = nullptr);

} // namespace Core::UI
