#pragma once

#include "foundation/Core.Common/Common.h"

#include <unordered_map>

namespace Core::Localization {

/// The texts of all loaded tables, by key.
///
/// A table has one "key = text" to a line. A line that begins with "#" is a comment, and "\n" in a text is a line feed.
class KeyTable {
public:
    /// Gives the table's keys, with which to `Remove` it. A key that is known already keeps its first text.
    std::vector<std::string> Add(std::string_view table);
    /// A key goes with the last table that has it.
    void Remove(const std::vector<std::string>& keys);
    void Clear() { _entries.clear(); }

    /// Null for an unknown key.
    const std::string* Find(std::string_view key) const;

private:
    struct Localization {
        std::string Value;
        int References = 0;
    };

    std::unordered_map<std::string, Localization, TextHash, std::equal_to<>> _entries;
};

} // namespace Core::Localization
