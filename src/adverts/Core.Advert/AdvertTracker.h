#pragma once

#include "interfaces/Core.Interface.Advert/AdvertData.h"
#include "interfaces/Core.Interface.Analytics/IAnalytics.h"

namespace Core::Advert {

/// Tells analytics what happens to adverts.
class AdvertTracker final : public Object {
public:
    void Inject(Injector& in) override { in(_analytics); }

    void Track(std::string_view event) { _analytics->LogEvent(event); }
    /// For a load.
    void Track(std::string_view event, const AdvertData& data);
    /// For a placement's advert; of `data`, only the network and the revenue count.
    void Track(std::string_view event, AdvertType type, const std::string& placement, const std::string& unitName,
               const AdvertData& data);

private:
    Ref<Analytics::IAnalytics> _analytics;
};

} // namespace Core::Advert
