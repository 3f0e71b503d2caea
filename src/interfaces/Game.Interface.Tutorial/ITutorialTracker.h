#pragma once

#include <string_view>

namespace Game::Tutorial {

class ITutorialTracker {
public:
    virtual ~ITutorialTracker() = default;

    /// Tells analytics of a tutorial's step. A blank one is ignored.
    virtual void Track(std::string_view stepId) = 0;
};

} // namespace Game::Tutorial
