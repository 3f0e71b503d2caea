#pragma once

#include "app/Core.Cheats/CheatList.h"

namespace Core {

/// Cheats that fail on purpose, to try out the reporting of errors and crashes.
class DiagnosticsManager final : public Object, public ICheatProvider {
public:
    std::vector<CheatList> Cheats() override;
};

} // namespace Core
