#pragma once

#include "engine/platform/FileSystem.h"
#include "foundation/Core.Common/Collections/OrderedDictionary.h"

namespace StandIns {

using namespace Core;

/// What a stand-in has received, as lines of JSON in a file beside the store. A file that has grown large is set aside
/// as "<name>.old" when a run first writes.
class Journal {
public:
    explicit Journal(std::string_view name);

    const Path& File() const { return _file; }
    /// The line begins with "call". One that cannot be written is lost, as on a bad network.
    void Write(std::string_view call, const Properties& details = {});

private:
    Path _file;
    bool _started = false;
};

} // namespace StandIns
