#pragma once

#include "engine/platform/FileSystem.h"
#include "foundation/Core.Common/Collections/OrderedDictionary.h"

namespace StandIns {

using namespace Core;

/// What a stand-in has received, as lines of JSON in a file beside the store. Before a line would take the file past
/// its limit, the file is set aside as "<name>.old", so that the two together never hold much more than twice that.
class Journal {
public:
    explicit Journal(std::string_view name);

    const Path& File() const { return _file; }
    /// The line begins with "call". One that cannot be written is lost, as on a bad network, and so is one that is
    /// larger than the limit on its own.
    void Write(std::string_view call, const Properties& details = {});

    static constexpr std::uintmax_t LargestSize = 8 << 20;

private:
    Path _file;
    /// Of the file, once a run has first looked at it.
    std::optional<std::uintmax_t> _size;
};

} // namespace StandIns
