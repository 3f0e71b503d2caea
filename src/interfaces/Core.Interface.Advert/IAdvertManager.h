#pragma once

#include "interfaces/Core.Interface.Advert/IAdvertPlacement.h"

namespace Core::Advert {

/// The placements of the running configuration, by their ids.
class IAdvertManager {
public:
    virtual ~IAdvertManager() = default;

    virtual void Register(Ref<IAdvertPlacement> placement) = 0;
    virtual void Unregister(const Ref<IAdvertPlacement>& placement) = 0;

    /// Empty for an id that is empty or unknown, or whose placement is no `T`.
    template <class T = IAdvertPlacement>
    Ref<T> TryGetPlacement(const std::string& placementID) const {
        return placementID.empty() ? Ref<T>() : FindPlacement(placementID).As<T>();
    }

protected:
    virtual Ref<IAdvertPlacement> FindPlacement(const std::string& placementID) const = 0;
};

} // namespace Core::Advert
