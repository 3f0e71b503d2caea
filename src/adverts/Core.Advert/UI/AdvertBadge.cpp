/*
 * Keeps the badge's state in step with its placement through one method, Refresh, which runs on
 * injection, on a new placement ID, on readiness events and on its own one-second repeat. Until
 * both a manager and an ID are present it shows "disabled".
 */
#include "adverts/Core.Advert/UI/AdvertBadge.h"

#include "adverts/Core.Advert/AdvertEvent.h"
#include "engine/scene/Entity.h"

namespace Core::Advert {

void AdvertBadge::Describe(Fields& field) {
    field("_updateCheck", _updateCheck);
    field("_placementID", _placementID);
    field("_container", _container);
}

void AdvertBadge::Subscribe(Handlers& on) {
    for (const std::string_view type : AdvertEvent::ReadinessChanges) {
        on(type, &AdvertBadge::Refresh);
    }
}

void AdvertBadge::Initialize(std::string placementID) {
    _placementID = std::move(placementID);
    Refresh();
}

void AdvertBadge::Refresh() {
    const Ref<IAdvertPlacement> placement = IsPlacementReady() ? _manager->TryGetPlacement(_placementID) : nullptr;
    const bool ready = placement && placement->IsReady();
    _container->SetState(ready ? "ready" : "disabled");

    // Restarted on each pass, even when no repeat follows, so that a wait begun by an earlier
    // refresh does not run beside a new one.
    const CancellationToken token = _repeat.Restart();
    if (_updateCheck && !ready && IsPlacementReady() && Owner().IsActiveInHierarchy()) {
        RefreshLater(token).Forget();
    }
}

Task<> AdvertBadge::RefreshLater(CancellationToken token) {
    co_await Delay(1, token);
    Refresh();
}

} // namespace Core::Advert
