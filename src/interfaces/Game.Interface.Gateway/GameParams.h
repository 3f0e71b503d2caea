#pragma once

#include "foundation/Core.Common/Common.h"

namespace Game {

/// What one run of the puzzle is played with.
struct GameParams {
    /// The index in its group; -1 when the level is given by its content.
    int Level = -1;
    std::string LevelContent;
    bool RunFromEditor = false;
    std::string GroupID;
    /// The level's id in the editor's storage.
    std::string LevelID;
    /// Who asked for the run: "hud", "level", "editor".
    std::string Source;
    /// The price that was paid to play.
    int Spend = 1000;

    bool IsEmpty() const { return Level == -1 && LevelContent.empty(); }
};

} // namespace Game
