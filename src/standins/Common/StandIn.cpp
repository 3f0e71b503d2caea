#include "standins/Common/StandIn.h"

#include "foundation/Core.Common/Device.h"

namespace StandIns {

void StandIn::Inject(Injector& in) {
    in(_store);
    in(_overlay);
}

Task<> StandIn::Reply() {
    co_await RealDelay(Latency);
    // Checked after the latency, so a stall set meanwhile still holds.
    if (Stalls) {
        co_await While([this] { return Stalls; });
    }
}

bool StandIn::IsAvailable() const {
    return !Fails && Device::IsNetworkReachable();
}

} // namespace StandIns
