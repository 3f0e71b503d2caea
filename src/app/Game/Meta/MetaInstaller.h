/*
 * Declares an installer that has a dependency of its own: the state holder must be injected before
 * Install runs.
 */
#pragma once

#include "interfaces/Core.Interface.GameState/IGameStateHolder.h"

namespace Game {

/// The map scene's own bindings.
class MetaInstaller final : public Installer {
    ENGINE_TYPE(MetaInstaller, Installer)

    void Inject(Injector& in) override { in(_stateHolder); }
    void Install(Container& container) override;

private:
    Ref<IGameStateHolder> _stateHolder;
};

} // namespace Game
