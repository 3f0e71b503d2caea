/*
 * Gives the conflict's queue step and its windows one common set of event properties, so that
 * their events can be compared.
 */
#pragma once

#include "interfaces/Core.Interface.Analytics/IAnalytics.h"
#include "liveops/Core.Profile.Sync/Synchro.h"

namespace Core::Sync {

class SynchroTracker final : public Object {
public:
    void Inject(Injector& in) override { in(_analytics); }

    void Track(std::string_view event, const Synchro& synchro, SynchroResult result);

private:
    Ref<Analytics::IAnalytics> _analytics;
};

} // namespace Core::Sync
