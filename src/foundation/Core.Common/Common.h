#pragma once

// What every module of the game needs of the engine.

#include "engine/core/CompositeFormat.h"
#include "engine/core/Enums.h"
#include "engine/core/Finally.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/PerRun.h"
#include "engine/core/Signal.h"
#include "engine/core/Text.h"
#include "engine/events/EventDispatcher.h"
#include "engine/fields/Fields.h"
#include "engine/fields/TypeRegistry.h"
#include "engine/injection/Injector.h"
#include "engine/injection/Installer.h"
#include "engine/tasks/Waits.h"

namespace Core {
using namespace Engine;
} // namespace Core

namespace Game {
using namespace Core;
} // namespace Game
