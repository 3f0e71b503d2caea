#pragma once

#include "foundation/Core.Common/Common.h"

namespace Game::Tutorial {

/// The tutorials of one game state.
class ITutorialManager {
public:
    virtual ~ITutorialManager() = default;

    /// Starts those that are due and wait for no trigger.
    virtual Task<> RunTutorials(CancellationToken token) = 0;
};

/// A state that binds this decides whether it has tutorials at all.
class ITutorialPresenceManager {
public:
    virtual ~ITutorialPresenceManager() = default;
    virtual bool IsAllowed() const = 0;
};

} // namespace Game::Tutorial
