#pragma once

#include "adverts/Core.Advert/AdvertTracker.h"
#include "app/Core.Setup/SetupEvent.h"
#include "interfaces/Core.Interface.Advert/IAdvertManager.h"
#include "interfaces/Core.Interface.Advert/IAdvertProvider.h"

namespace Core::Advert {

/// Knows the current scene's placements, and passes the provider's loads on to the bus and to analytics.
class AdvertManager final : public Object, public IAdvertManager {
public:
    void Inject(Injector& in) override;
    void Subscribe(Handlers& on) override;

    /// Throws for an id that is registered.
    void Register(Ref<IAdvertPlacement> placement) override;
    void Unregister(const Ref<IAdvertPlacement>& placement) override { _placements.erase(placement->ID()); }

private:
    Ref<IAdvertPlacement> FindPlacement(const std::string& placementID) const override;

    void OnSetupSuccess(const SetupEvent& event);
    void OnAdvertLoad(const AdvertData& data);
    void OnAdvertLoaded(const AdvertData& data);

    Ref<EventDispatcher> _dispatcher;
    Ref<IAdvertProvider> _provider;
    Ref<AdvertTracker> _tracker;

    OrderedMap<std::string, Ref<IAdvertPlacement>> _placements;
};

} // namespace Core::Advert
