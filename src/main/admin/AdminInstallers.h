#pragma once

#include "engine/runtime/Runtime.h"

namespace Game {

/// The modules of the admin build: the player's, and the tools after them.
Engine::Runtime::Installers AdminInstallers();

} // namespace Game
