#pragma once

#include "foundation/Core.Diagnostics/Diagnostics.h"

namespace Core {

/// Says which states a run begins with.
class IGameStarter {
public:
    virtual ~IGameStarter() = default;

    /// The state in which the services start.
    virtual Task<> Enter(Scope scope) = 0;
    /// The main state, once the required ones are ready.
    virtual Task<> Start(Scope scope) = 0;
};

} // namespace Core
