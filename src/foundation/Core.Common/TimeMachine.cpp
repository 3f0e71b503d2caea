/*
 * Derives game time from the platform's UTC clock plus a per-run offset in seconds, which starts
 * at zero and which SetTimelapse replaces rather than adds to.
 */
#include "foundation/Core.Common/TimeMachine.h"

#include "engine/core/PerRun.h"
#include "engine/platform/Platform.h"

#include <cmath>

namespace Core {
namespace {

struct Offset {
    std::int64_t seconds = 0;
};

} // namespace

std::int64_t TimeMachine::Timelapse() {
    return Engine::PerRun<Offset>().seconds;
}

void TimeMachine::SetTimelapse(std::int64_t seconds) {
    Engine::PerRun<Offset>().seconds = seconds;
}

DateTime TimeMachine::Now(bool timelapse) {
    const DateTime utc{Engine::Platform::Current().Clock->UnixMilliseconds(), DateTime::Kinds::Utc};
    // The offset is added in UTC, so the conversion to local time sees the shifted moment.
    return utc.AddSeconds(timelapse ? Timelapse() : 0).ToLocalTime();
}

std::int64_t TimeMachine::SteadyMilliseconds() {
    // Rounds to the nearest: 1.2346 s gives 1235.
    return std::llround(Engine::RealTimeSinceStart() * double(SECOND_IN_MS));
}

DateTime TimeMachine::Today() {
    return {Now().Date().Milliseconds};
}

} // namespace Core
