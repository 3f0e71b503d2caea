#pragma once

#include "interfaces/Core.Interface.GameState/IGameState.h"

namespace Core {

class IGameStateContext {
public:
    virtual ~IGameStateContext() = default;
};

/// Gives the services of a state's scene the parameters that it was entered with.
template <std::derived_from<IGameStateParams> TParams>
class GameStateContext : public Object, public IGameStateContext {
public:
    explicit GameStateContext(const std::shared_ptr<IGameStateParams>& params)
        : _params(std::dynamic_pointer_cast<TParams>(params)) {}

    /// Null if there were none of this class.
    const std::shared_ptr<TParams>& Params() const { return _params; }

private:
    std::shared_ptr<TParams> _params;
};

} // namespace Core
