#pragma once

#include "engine/platform/FileSystem.h"
#include "foundation/Core.Common/Collections/OrderedDictionary.h"

namespace StandIns {

using namespace Core;

/// What a stand-in has received, as lines of JSON in a file beside the store. Before a line would take the file past
/// its limit, the file is set aside as "<name>.old", so that the two together never hold much more than twice that.
/// A line lands whole or not at all; the end of one that an earlier run was stopped in the middle of is moved to
/// "<name>.cut" before the first line of a run, or, when the disk has no room for that, ended with a line break.
class Journal {
public:
    explicit Journal(std::string_view name);

    const Path& File() const { return _file; }
    /// The line begins with "call". One that cannot be written is lost, as on a bad network, and so is one that is
    /// larger than the limit on its own.
    void Write(std::string_view call, const Properties& details = {});

    static constexpr std::uintmax_t LargestSize = 8 << 20;

private:
    /// What the file holds in whole lines, once a cut last line has been set aside in "<name>.cut".
    std::uintmax_t WholeLinesSize();

    Path _file;
    /// Of the file, once a run has first looked at it.
    std::optional<std::uintmax_t> _size;
    /// Whether the file ends in a cut line that could not be set aside.
    bool _isCut = false;
};

} // namespace StandIns
