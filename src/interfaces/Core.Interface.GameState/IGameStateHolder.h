#pragma once

#include "interfaces/Core.Interface.GameState/GameStates.h"
#include "interfaces/Core.Interface.GameState/IGameState.h"

namespace Core {

/// The latest change of state. It is up to date before the new state's scene is loaded.
class IGameStateHolder {
public:
    virtual ~IGameStateHolder() = default;

    // Each may be null.
    virtual const std::shared_ptr<IGameStateParams>& Params() const = 0;
    virtual const TypeInfo* PrevState() const = 0;
    virtual const TypeInfo* CurrState() const = 0;
};

} // namespace Core
