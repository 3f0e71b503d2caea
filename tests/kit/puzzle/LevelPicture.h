#pragma once

#include "kernel/Game.CoreKernel.Tintrove/Models/LevelModel.h"

namespace Kit {

/// A layer drawn as text, with a border of one character around the board:
///
///     {{" 11  ",      A digit in the border is an exit of that colour, and * a free exit.
///       " AB. ",      A letter is a block, whose id is the letter's code; $ is a safe, # an obstacle.
///       " A#$0",
///       "     "},
///      "A1 B0:lock"}  Colours (0 by default) and mechanics: lock, key, gum, freeze2, bomb5, joined by colons.
struct LayerPicture {
    std::vector<std::string> Rows;
    std::string Notes;
};

/// Gum covers all of its block. It needs the puzzle's types and settings to be installed.
std::shared_ptr<Game::CoreKernel::TintroveCore::LevelData> DrawLevel(const std::vector<LayerPicture>& layers,
                                                                     int seconds = 60);

} // namespace Kit
