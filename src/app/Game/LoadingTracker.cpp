/*
 * Logs one event on injection and one for each of three application signals, under a shared event
 * name. The stage is told apart by a string parameter, and the frame count and the real time since
 * start show how long it took to get there. Without an analytics service nothing is sent.
 */
#include "app/Game/LoadingTracker.h"

#include "engine/platform/Clock.h"
#include "foundation/Core.Common/ApplicationEventSignal.h"

namespace Game {

void LoadingTracker::Subscribe(Handlers& on) {
    on(ApplicationEventSignal::STARTUP, &LoadingTracker::OnStartup);
    on(ApplicationEventSignal::SETUPED, &LoadingTracker::OnSetuped);
    on(ApplicationEventSignal::STARTED, &LoadingTracker::OnStarted);
}

void LoadingTracker::Track(std::string_view step) {
    if (_analytics) {
        _analytics->LogEvent("init_start", {{"param_str_a", step},
                                            {"frame", static_cast<int>(Time::FrameCount())},
                                            {"timer", static_cast<float>(RealTimeSinceStart())}});
    }
}

} // namespace Game
