#pragma once

#include "services/Core.Admin/DebugLog.h"

namespace Core::Admin {

/// Draws the log, filtered by level. It follows the newest line until the tester scrolls up.
class DebugConsole {
public:
    void Draw(DebugLog& log);

private:
    /// By `LogLevel`.
    std::array<bool, 4> _shown{true, true, true, true};
};

} // namespace Core::Admin
