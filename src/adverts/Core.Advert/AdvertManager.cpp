/*
 * Keeps the registered placements by ID and turns the provider's load signals into analytics and
 * events. It connects to those signals only once advert setup has succeeded. Load events carry the
 * advert type but no placement, since a load is not tied to one.
 */
#include "adverts/Core.Advert/AdvertManager.h"

#include "adverts/Core.Advert/AdvertEvent.h"

namespace Core::Advert {

void AdvertManager::Inject(Injector& in) {
    in(_dispatcher);
    in(_provider);
    in(_tracker);
}

void AdvertManager::Subscribe(Handlers& on) {
    on(SetupEvent::SUCCESS, &AdvertManager::OnSetupSuccess);
}

void AdvertManager::Register(Ref<IAdvertPlacement> placement) {
    // `TryAdd` refuses a taken ID and leaves the first placement in place.
    if (!_placements.TryAdd(placement->ID(), placement)) {
        throw Error("The advert placement {} is registered already", placement->ID());
    }
}

Ref<IAdvertPlacement> AdvertManager::FindPlacement(const std::string& placementID) const {
    const Ref<IAdvertPlacement>* placement = _placements.Find(placementID);
    return placement ? *placement : nullptr;
}

void AdvertManager::OnSetupSuccess(const SetupEvent& event) {
    // The event covers a list of setups, and adverts may not be among them.
    if (std::ranges::count(event.SetupIDs, SetupID::Advert) > 0) {
        _provider->AdvertLoad.Connect(this, &AdvertManager::OnAdvertLoad);
        _provider->AdvertLoaded.Connect(this, &AdvertManager::OnAdvertLoaded);
        _tracker->Track("advert_initialized");
    }
}

void AdvertManager::OnAdvertLoad(const AdvertData& data) {
    _tracker->Track("advert_load", data);
    _dispatcher->Dispatch(AdvertEvent(AdvertEvent::LOADING, data.Type));
}

void AdvertManager::OnAdvertLoaded(const AdvertData& data) {
    // Anything but `Success` is reported as a failed load.
    const bool loaded = data.Result == AdvertResult::Success;
    _tracker->Track(loaded ? "advert_load_success" : "advert_load_failure", data);
    _dispatcher->Dispatch(AdvertEvent(loaded ? AdvertEvent::LOADING_SUCCESS : AdvertEvent::LOADING_FAILURE, data.Type));
}

} // namespace Core::Advert
