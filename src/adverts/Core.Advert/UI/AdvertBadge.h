#pragma once

#include "interfaces/Core.Interface.Advert/IAdvertManager.h"
#include "ui/Core.UI/StateViews/StateViewContainer.h"

namespace Core::Advert {

/// Shows whether a placement has an advert, by the states "ready" and "disabled".
class AdvertBadge final : public Component {
    ENGINE_TYPE(AdvertBadge, Component)

    void Describe(Fields& field) override;
    void Inject(Injector& in) override { in(_manager); }
    void OnInjected() override { Refresh(); }
    void Subscribe(Handlers& on) override;

    void Initialize(std::string placementID);
    void Refresh();
    /// Whether it knows what to ask about, and whom.
    bool IsPlacementReady() const { return _manager && !_placementID.empty(); }

private:
    Task<> RefreshLater(CancellationToken token);

    Ref<IAdvertManager> _manager;

    /// Asks again every second while the placement is not ready.
    bool _updateCheck = false;
    std::string _placementID;
    Ref<UI::StateViewContainer> _container;
    CancellationSource _repeat;
};

} // namespace Core::Advert
