#pragma once

#include "foundation/Core.Common/Common.h"

namespace Core {

/// The phone's own message boxes, which work while the game's input is blocked.
class INativePopups {
public:
    virtual ~INativePopups() = default;

    /// Gives the index of the button that was tapped; none when the pop-up was dismissed.
    virtual Task<std::optional<int>> Show(std::string title, std::string message, std::vector<std::string> buttons) = 0;
};

} // namespace Core
