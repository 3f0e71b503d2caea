#pragma once

#include "engine/runtime/Runtime.h"

namespace Engine {

/// The engine's own systems and types, which come before the game's.
Runtime::Installers EngineInstallers();

} // namespace Engine
