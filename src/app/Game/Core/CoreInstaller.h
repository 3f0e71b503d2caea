/*
 * Takes the state holder by injection and binds the level scene's services with it.
 */
#pragma once

#include "interfaces/Core.Interface.GameState/IGameStateHolder.h"

namespace Game {

/// The level scene's own bindings.
class CoreInstaller final : public Installer {
    ENGINE_TYPE(CoreInstaller, Installer)

    void Inject(Injector& in) override { in(_stateHolder); }
    void Install(Container& container) override;

private:
    // Must be injected before Install runs, which reads the state's parameters from it.
    Ref<IGameStateHolder> _stateHolder;
};

} // namespace Game
