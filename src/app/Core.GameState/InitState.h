#pragma once

#include "foundation/Core.Common/ContainerContext.h"
#include "interfaces/Core.Interface.GameState/IGameState.h"

namespace Core {

/// The state in which the services start, over the start scene.
class InitState final : public Object, public IGameState {
    ENGINE_TYPE(InitState, Object)

    Task<> SwitchScene(Scope) override { return {}; }
    Task<> Enter(Scope) override { return {}; }

    Task<> Exit(Scope) override {
        ContainerContext::Instance().Clear();
        return {};
    }
};

} // namespace Core
