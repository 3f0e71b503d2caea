/*
 * Parses tables into one shared map and counts, for each key, how often it was added. Remove takes
 * back exactly the keys that Add returned, so overlapping tables can come and go in any order.
 */
#include "ui/Core.Localization/KeyTable.h"

namespace Core::Localization {

namespace {

struct Line {
    std::string_view Key;
    std::string_view Value;
};

std::optional<Line> Cut(std::string_view line) {
    // A missing part gives npos, which carries through to the check below. "a = b=c" gives "a" and
    // "b=c"; "a=" and a line without "=" give nothing.
    const std::size_t keyStart = line.find_first_not_of('=');
    const std::size_t keyEnd = line.find('=', keyStart);
    const std::size_t valueStart = line.find_first_not_of('=', keyEnd);
    if (line.starts_with('#') || valueStart == std::string_view::npos) {
        return std::nullopt;
    }
    return Line{Trim(line.substr(keyStart, keyEnd - keyStart)), Trim(line.substr(valueStart))};
}

} // namespace

std::vector<std::string> KeyTable::Add(std::string_view table) {
    std::vector<std::string> keys;
    for (const std::string& text : Split(Replace(WithoutByteOrderMark(table), "\r\n", "\n"), '\n')) {
        if (const std::optional<Line> line = Cut(text)) {
            // A key repeated within a table is returned twice and counted twice, so the removal
            // balances.
            Localization& entry = _entries[keys.emplace_back(line->Key)];
            if (entry.References++ == 0) {
                entry.Value = Replace(line->Value, "\\n", "\n");
            }
        }
    }
    return keys;
}

void KeyTable::Remove(const std::vector<std::string>& keys) {
    for (const std::string& key : keys) {
        if (const auto entry = _entries.find(key); entry != _entries.end() && --entry->second.References == 0) {
            _entries.erase(entry);
        }
    }
}

const std::string* KeyTable::Find(std::string_view key) const {
    const auto entry = _entries.find(key);
    return entry == _entries.end() ? nullptr : &entry->second.Value;
}

} // namespace Core::Localization
