/*
 * Remembers the current state, the one before it and the parameters of the latest move, for
 * whoever needs to know where the game is.
 */
#pragma once

#include "interfaces/Core.Interface.GameState/IGameStateHolder.h"

namespace Core {

class GameStateHolder final : public Object, public IGameStateHolder {
public:
    const std::shared_ptr<IGameStateParams>& Params() const override { return _params; }
    const TypeInfo* PrevState() const override { return _prevState; }
    const TypeInfo* CurrState() const override { return _currState; }

    /// The current state becomes the previous one.
    void MoveTo(const TypeInfo* state, std::shared_ptr<IGameStateParams> params = {}) {
        // Moving from A to B leaves A as previous and B as current. After the first move the
        // previous one is null.
        _prevState = std::exchange(_currState, state);
        // Replaced even by none, so a state never sees its predecessor's parameters.
        _params = std::move(params);
    }

private:
    std::shared_ptr<IGameStateParams> _params;
    const TypeInfo* _prevState = nullptr;
    const TypeInfo* _currState = nullptr;
};

} // namespace Core
