#pragma once

#include "standins/Common/StandInStore.h"
#include "standins/Common/TestOverlay.h"

namespace StandIns {

/// Base of the services that are simulated on this computer. The public members are a test's switches.
class StandIn : public Object {
public:
    void Inject(Injector& in) override;

    /// Every request is answered with a failure.
    bool Fails = false;
    /// Answers are held back for as long as it is set.
    bool Stalls = false;
    /// Real seconds that an answer takes.
    double Latency = 0;

protected:
    /// The time that an answer takes: it ends in a later frame, also while the game's time stands still.
    Task<> Reply();
    /// Whether a request that needs the network would get through now.
    bool IsAvailable() const;

    StandInStore& Store() const { return *_store; }
    TestOverlay& Overlay() const { return *_overlay; }

private:
    Ref<StandInStore> _store;
    Ref<TestOverlay> _overlay;
};

} // namespace StandIns
