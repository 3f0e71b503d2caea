#pragma once

#include "engine/platform/FileSystem.h"
#include "foundation/Core.Common/Collections/OrderedDictionary.h"

namespace StandIns {

using namespace Core;

/// What a stand-in has received, as lines of JSON in a file beside the store, each led by its digest. Before a line
/// would take the file past its limit, the file is set aside as "<name>.old", so that the two together never hold much
/// more than twice that. A line lands whole or not at all; the end of one that an earlier run was stopped in the middle
/// of, and any line that is no journal's (a JSON object with its "call", whose digest matches it unless an earlier
/// release wrote it without one), are moved to "<name>.cut" as they are before the first line of a run, or, when the
/// disk has no room for that, stay and are ended with a line break. Either is named in the log. A journal that cannot
/// be read, such as a folder in its place, is kept aside as damaged files are, and a new one begins.
class Journal {
public:
    explicit Journal(std::string_view name);

    const Path& File() const { return _file; }
    /// The line begins with "call". One that cannot be written is lost, as on a bad network, and so is one that is
    /// larger than the limit on its own.
    void Write(std::string_view call, const Properties& details = {});

    static constexpr std::uintmax_t LargestSize = 8 << 20;

private:
    /// What the file holds in whole lines, once a cut last line and damaged lines have been set aside in "<name>.cut".
    std::uintmax_t WholeLinesSize();
    /// Keeps a file that cannot be read aside, with an error; what is left of it.
    std::uintmax_t SetAside(std::string_view reason);

    Path _file;
    /// Of the file, once a run has first looked at it.
    std::optional<std::uintmax_t> _size;
    /// Whether the file ends in a cut line that could not be set aside.
    bool _isCut = false;
    /// The lines of this run that the disk refused.
    int _losses = 0;
    /// Whether the last look at the file could not read it, and how many such spells this run has had.
    bool _isUnreadable = false;
    int _unreadableSpells = 0;
};

} // namespace StandIns
