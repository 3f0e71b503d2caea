/*
 * Looks up names and values by a linear search of an enumeration's table, with plain numbers as
 * the fallback both ways.
 */
#include "engine/core/Enums.h"

#include "engine/core/Text.h"

namespace Engine {

std::string EnumName(EnumTable table, std::int64_t value) {
    for (const EnumEntry& entry : table) {
        // Where two names share a value, the earlier entry wins.
        if (entry.value == value) {
            return std::string(entry.name);
        }
    }
    return std::to_string(value);
}

std::optional<std::int64_t> ParseEnum(EnumTable table, std::string_view text, bool ignoreCase) {
    text = Trim(text);
    for (const EnumEntry& entry : table) {
        if (ignoreCase ? EqualsIgnoreCase(entry.name, text) : entry.name == text) {
            return entry.value;
        }
    }
    return ParseInt(text);
}

} // namespace Engine
