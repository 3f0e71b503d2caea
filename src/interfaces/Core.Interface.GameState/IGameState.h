#pragma once

#include "foundation/Core.Common/Common.h"
#include "foundation/Core.Diagnostics/Diagnostics.h"

namespace Core {

/// What a change of state hands to the new state.
class IGameStateParams {
public:
    virtual ~IGameStateParams() = default;
};

/// One of the top-level states. A new one is made and injected for each change.
class IGameState {
public:
    virtual ~IGameState() = default;

    virtual Task<> SwitchScene(Scope scope) = 0;
    virtual Task<> Enter(Scope scope) = 0;
    virtual Task<> Exit(Scope scope) = 0;
};

/// Covers the screen during a change of state.
class IGameStateTransition {
public:
    virtual ~IGameStateTransition() = default;

    virtual Task<> Show() = 0;
    virtual Task<> Hide() = 0;
};

/// Runs a state. Its scene's container binds it.
class IGameStateController {
public:
    virtual ~IGameStateController() = default;

    virtual Task<> Initialize() = 0;
    virtual void Dispose() = 0;
};

} // namespace Core
