/*
 * Lets a press through only once the time-out of the last accepted one has passed.
 */
#include "ui/Core.UI/Controls/ClickTimeoutButton.h"

#include "engine/platform/Platform.h"

namespace Core::UI {

bool ClickTimeoutButton::TryHandleClick() {
    const double now = Platform::Current().Clock->MonotonicSeconds();
    if (now <= _nextClickTime) {
        return false;
    }
    // Ignored clicks do not extend the wait: after one accepted at 10.0, 10.3 fails and 10.6
    // passes.
    _nextClickTime = now + CLICK_TIMEOUT;
    return true;
}

void ClickTimeoutButton::Press() {
    if (TryHandleClick()) {
        Super::Press();
    }
}

} // namespace Core::UI
