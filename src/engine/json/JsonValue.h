#pragma once

#include "engine/core/Errors.h"

#include <memory>
#include <optional>

namespace boost::json {
class value;
} // namespace boost::json

namespace Engine {

class JsonException : public Error {
public:
    using Error::Error;

    /// The message, followed by the place. A `line` of 0 is unknown.
    static JsonException At(std::string_view message, std::string path, int line = 0, int position = 0);

    /// Member names joined by points, with array positions in square brackets.
    std::string Path;
    int LineNumber = 0;
    int LinePosition = 0;
};

enum class Formatting { Compact, Indented };

/// A JSON tree that is passed around whole. To look inside, use `JsonReader`; to change one, JsonTree.h.
class JsonValue {
public:
    /// JSON's null.
    JsonValue() = default;
    explicit JsonValue(boost::json::value tree);

    /// Accepts a byte-order mark, comments and trailing commas. Throws `JsonException` with path and position.
    static JsonValue Parse(std::string_view text);
    /// What a damaged text still holds: the whole values before the point where it breaks off or is cut short, with
    /// what was open there closed. Null when nothing of it is whole.
    static JsonValue ParseBeginning(std::string_view text);

    /// A copy without the value at `path`, a path as in `JsonException`, or without the deepest value along it that is
    /// there. None when that would be the whole tree.
    std::optional<JsonValue> Without(std::string_view path) const;

    const boost::json::value& Tree() const;
    bool IsNull() const;
    std::string ToText(Formatting formatting = Formatting::Compact) const;

    bool operator==(const JsonValue& other) const;

private:
    std::shared_ptr<const boost::json::value> _tree;
};

} // namespace Engine
