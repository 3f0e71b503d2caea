#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace LevelCheck {

/// Reads a level file as it is written, before the game's reader sees it, and names whatever that reader would pass
/// over in silence: a key that it does not know or that an object writes twice, a board of no cells, a number written
/// as text or as a fraction, an element of "Blocks" or "_features" that it would drop for its "__type", a negative
/// clock. Each complaint begins with its place in the
/// file, as in `_layers[0].Blocks[2]: "__type" "Blok" is no block`. None for a sound file; a file that is no JSON
/// at all throws the reader's error.
std::vector<std::string> ReviewDocument(std::string_view json);

/// What the review knows of the format, as "Record.Key": each key of the level ("LevelData"), its layers
/// ("LayerData"), exits ("ExitData") and tiles ("Tile"), and of each class that "__type" may name in a list.
std::vector<std::string> KnownKeys();

} // namespace LevelCheck
