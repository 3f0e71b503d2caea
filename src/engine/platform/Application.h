#pragma once

#include "engine/core/Signal.h"

namespace Engine {

/// What happens to the application as a whole.
class Application {
public:
    static Application& Current();

    Signal<> Paused;
    /// Never without a pause before it.
    Signal<> Resumed;
    Signal<> Focused;
    Signal<> Unfocused;
    Signal<> LowMemory;
    /// No frame follows.
    Signal<> Quitting;

    /// Asks for the run to end after this frame.
    void Quit() { _quitRequested = true; }
    bool IsQuitRequested() const { return _quitRequested; }
    bool IsPaused() const { return _paused; }

    // For the host. A report that changes nothing is ignored.
    void ReportPaused(bool paused);
    void ReportFocused(bool focused);

private:
    bool _paused = false;
    bool _focused = true;
    bool _quitRequested = false;
};

} // namespace Engine
