/*
 * Passes the host's reports of pause and focus on as signals, only when the stored state changes.
 */
#include "engine/platform/Application.h"

#include "engine/core/PerRun.h"

namespace Engine {

Application& Application::Current() {
    return PerRun<Application>();
}

void Application::ReportPaused(bool paused) {
    // Stored before the signal goes out, so a listener that asks `IsPaused` sees the new state.
    if (std::exchange(_paused, paused) != paused) {
        (paused ? Paused : Resumed).EmitGuarded();
    }
}

void Application::ReportFocused(bool focused) {
    if (std::exchange(_focused, focused) != focused) {
        (focused ? Focused : Unfocused).EmitGuarded();
    }
}

} // namespace Engine
