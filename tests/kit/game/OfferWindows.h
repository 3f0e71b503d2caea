#pragma once

#include "tests/kit/EngineTest.h"

namespace Kit {

/// Closes each offer window on the screen, as a player who wants none of them would, and says how many there were.
int CloseOfferWindows(EngineTest& test);

} // namespace Kit
