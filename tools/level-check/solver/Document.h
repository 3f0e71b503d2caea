#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace LevelCheck {

/// A mistake in a level file: where it is, as "_layers[0].Blocks[2]" (empty for the whole file), and what it is.
struct Fault {
    std::string Place;
    std::string What;
};

/// Reads a level file as it is written, before the game's reader sees it, and names whatever that reader would pass
/// over in silence: a key that it does not know or that an object writes twice, a board of no cells, a number written
/// as text or as a fraction, an element of "Blocks" or "_features" that it would drop for its "__type", a negative
/// clock or count. Keys and names from the file are quoted in part. None for a sound file; a file that is no JSON at
/// all throws the reader's error.
std::vector<Fault> ReviewDocument(std::string_view json);

/// The faults as one line, "place: what; place: what": the first few places of each kind, and how many more there are
/// of it, and no more than a screenful of entries in all, with the count of those left out.
std::string Summarize(const std::vector<Fault>& faults);

/// What the review knows of the format, as "Record.Key": each key of the level ("LevelData"), its layers
/// ("LayerData"), exits ("ExitData") and tiles ("Tile"), and of each class that "__type" may name in a list.
std::vector<std::string> KnownKeys();

} // namespace LevelCheck
