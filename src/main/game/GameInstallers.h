#pragma once

#include "engine/host/Options.h"
#include "engine/runtime/Runtime.h"

namespace Game {

Engine::ProgramInfo GameProgram();

/// The modules of the player's build, in the order in which they bind.
Engine::Runtime::Installers GameInstallers();

template <class T>
void Add(Engine::Runtime::Installers& installers) {
    installers.push_back(std::make_shared<T>());
}

} // namespace Game
