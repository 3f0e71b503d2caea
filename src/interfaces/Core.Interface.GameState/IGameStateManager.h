#pragma once

#include "interfaces/Core.Interface.GameState/IGameState.h"

namespace Core {

/// The only way to change state.
class IGameStateManager {
public:
    virtual ~IGameStateManager() = default;

    /// Ends when the transition has hidden. During another change it logs an error and ends at once.
    virtual Task<> Enter(const TypeInfo* state, const TypeInfo* transition, std::shared_ptr<IGameStateParams> params,
                         Scope scope) = 0;

    template <std::derived_from<IGameState> TState, std::derived_from<IGameStateTransition> TTransition>
    Task<> Enter(std::shared_ptr<IGameStateParams> params = {}, Scope scope = {}) {
        return Enter(&TypeOf<TState>(), &TypeOf<TTransition>(), std::move(params), std::move(scope));
    }
};

} // namespace Core
