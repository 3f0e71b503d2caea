#pragma once

#include "engine/canvas/Button.h"
#include "foundation/Core.Common/Common.h"

namespace Core::UI {

/// A button that ignores a second click in quick succession.
class ClickTimeoutButton final : public Button {
    ENGINE_TYPE(ClickTimeoutButton, Button)

    /// In real seconds.
    static constexpr double CLICK_TIMEOUT = 0.5;

    /// Whether a click may go ahead now; if so, the time-out starts again.
    bool TryHandleClick();

protected:
    void Press() override;

private:
    double _nextClickTime = -std::numeric_limits<double>::infinity();
};

} // namespace Core::UI
