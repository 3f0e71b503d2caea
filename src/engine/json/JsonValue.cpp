#include "engine/json/JsonTree.h"

#include "engine/core/Text.h"
#include "engine/json/JsonWriter.h"

#include <boost/json/parser.hpp>

namespace Engine {
namespace {

constexpr std::size_t MaxDepth = 64;

/// The path of the value in which `text`, the well-formed beginning of a document, breaks off.
std::string PathAtEndOf(std::string_view text) {
    struct Level {
        bool isArray;
        int index = 0;
        std::string_view key;
    };
    std::vector<Level> levels;
    std::string_view lastString;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            const std::size_t start = ++i;
            while (i < text.size() && text[i] != '"') {
                i += text[i] == '\\' ? 2 : 1;
            }
            lastString = text.substr(start, i - start);
        } else if (c == '/') {
            const bool isBlock = text.substr(i).starts_with("/*");
            i = std::min(isBlock ? text.find("*/", i + 2) : text.find('\n', i), text.size()) + (isBlock ? 1 : 0);
        } else if (c == '{' || c == '[') {
            levels.push_back({c == '['});
        } else if (levels.empty()) {
            continue;
        } else if (c == '}' || c == ']') {
            levels.pop_back();
        } else if (c == ':') {
            levels.back().key = lastString;
        } else if (c == ',') {
            ++levels.back().index;
        }
    }
    std::string path;
    for (const Level& level : levels) {
        if (level.isArray) {
            path += fmt::format("[{}]", level.index);
        } else if (!level.key.empty()) {
            path.append(path.empty() ? "" : ".").append(level.key);
        }
    }
    return path;
}

/// `read`, the well-formed beginning of a document, cut after its last whole value and closed there. An element of an
/// array is kept only whole, since the rest of it would be made up; a member's value may be closed part-way.
std::string ClosedBeginning(std::string_view read) {
    std::string open;
    // For each of `open`, whether it is an element of an array; and how many of them are.
    std::vector<bool> isElement;
    int elements = 0;
    std::size_t cut = 0;
    std::string openAtCut;
    // Whether what comes next stands where a value does, rather than a name.
    bool isValue = true;
    const auto cutAt = [&](std::size_t end) {
        if (elements == 0) {
            cut = end;
            openAtCut = open;
        }
    };
    const auto inArray = [&] { return !open.empty() && open.back() == '['; };
    for (std::size_t i = 0; i < read.size(); ++i) {
        const char c = read[i];
        if (c == '"') {
            for (++i; i < read.size() && read[i] != '"';) {
                i += read[i] == '\\' ? 2 : 1;
            }
            if (i < read.size() && isValue) {
                cutAt(i + 1);
            }
            isValue = false;
        } else if (c == '/') {
            const bool isBlock = read.substr(i).starts_with("/*");
            i = std::min(isBlock ? read.find("*/", i + 2) : read.find('\n', i), read.size()) + (isBlock ? 1 : 0);
        } else if (c == '{' || c == '[') {
            isElement.push_back(inArray());
            elements += inArray() ? 1 : 0;
            open.push_back(c);
            cutAt(i + 1);
            isValue = c == '[';
        } else if (c == '}' || c == ']') {
            open.pop_back();
            elements -= isElement.back() ? 1 : 0;
            isElement.pop_back();
            cutAt(i + 1);
            isValue = false;
        } else if (c == ',') {
            cutAt(i + 1);
            isValue = inArray();
        } else if (c == ':') {
            isValue = true;
        } else if (std::string_view(" \t\r\n").find(c) == std::string_view::npos) {
            // A number or a word is whole only once something after it has been read: "12" may be the start of "1234".
            const std::size_t end = read.find_first_of(" \t\r\n,]}/", i);
            if (end != std::string_view::npos && isValue) {
                cutAt(end);
            }
            i = std::min(end, read.size()) - 1;
            isValue = false;
        }
    }
    std::string closed(read.substr(0, cut));
    for (auto c = openAtCut.rbegin(); c != openAtCut.rend(); ++c) {
        closed += *c == '{' ? '}' : ']';
    }
    return closed;
}

boost::json::parse_options Options() {
    boost::json::parse_options options;
    options.max_depth = MaxDepth;
    options.allow_comments = true;
    options.allow_trailing_commas = true;
    return options;
}

} // namespace

JsonException JsonException::At(std::string_view message, std::string path, int line, int position) {
    std::string text(message);
    if (!text.ends_with('\n')) {
        text = Trim(message);
        text += text.ends_with('.') ? " " : ". ";
    }
    text += fmt::format("Path '{}'", path);
    if (line > 0) {
        text += fmt::format(", line {}, position {}", line, position);
    }
    JsonException exception(text + ".");
    exception.Path = std::move(path);
    exception.LineNumber = line;
    exception.LinePosition = position;
    return exception;
}

JsonValue::JsonValue(boost::json::value tree) : _tree(std::make_shared<JsonTree>(std::move(tree))) {}

JsonValue JsonValue::Parse(std::string_view text) {
    text = WithoutByteOrderMark(text);
    boost::json::parser parser({}, Options());
    boost::json::error_code error;
    const std::string_view read = text.substr(0, parser.write(text.data(), text.size(), error));
    if (error) {
        const std::size_t lineStart = read.rfind('\n') + 1;
        throw JsonException::At("Invalid JSON: " + error.message(), PathAtEndOf(read),
                                int(std::ranges::count(read, '\n')) + 1, int(read.size() - lineStart) + 1);
    }
    return JsonValue(parser.release());
}

JsonValue JsonValue::ParseBeginning(std::string_view text) {
    text = WithoutByteOrderMark(text);
    boost::json::parser parser({}, Options());
    boost::json::error_code error;
    const std::size_t read = parser.write(text.data(), text.size(), error);
    if (!error) {
        return JsonValue(parser.release());
    }
    parser.reset();
    const std::string closed = ClosedBeginning(text.substr(0, read));
    parser.write(closed.data(), closed.size(), error);
    return error ? JsonValue() : JsonValue(parser.release());
}

namespace {

/// Takes out of `value` what `path` names inside it, or the deepest value along the path that is there. False when
/// there is nothing along it inside `value`.
bool RemoveAlong(JsonTree& value, std::string_view path) {
    const auto restAfter = [&](std::size_t size) {
        std::string_view rest = path.substr(size);
        return rest.starts_with('.') ? rest.substr(1) : rest;
    };
    if (auto* members = value.if_object()) {
        // A name may hold points itself, so the longest one that the path begins with is taken.
        std::optional<std::string_view> key;
        for (const auto& member : *members) {
            const std::string_view name = member.key();
            const bool ends = path.starts_with(name) &&
                              (path.size() == name.size() || path[name.size()] == '.' || path[name.size()] == '[');
            if (ends && (!key || name.size() > key->size())) {
                key = name;
            }
        }
        if (key) {
            const std::string name(*key);
            const std::string_view rest = restAfter(name.size());
            if (rest.empty() || !RemoveAlong(members->at(name), rest)) {
                members->stable_erase(name);
            }
            return true;
        }
    } else if (auto* elements = value.if_array(); elements && path.starts_with('[')) {
        const std::size_t end = path.find(']');
        const auto index = ParseInt(path.substr(1, end == std::string_view::npos ? 0 : end - 1));
        if (index && *index >= 0 && std::size_t(*index) < elements->size()) {
            const std::string_view rest = restAfter(end + 1);
            if (rest.empty() || !RemoveAlong(elements->at(*index), rest)) {
                elements->erase(elements->begin() + *index);
            }
            return true;
        }
    }
    return false;
}

} // namespace

std::optional<JsonValue> JsonValue::Without(std::string_view path) const {
    JsonTree tree = Tree();
    return RemoveAlong(tree, path) ? std::optional(JsonValue(std::move(tree))) : std::nullopt;
}

const boost::json::value& JsonValue::Tree() const {
    static const JsonTree null;
    return _tree ? *_tree : null;
}

bool JsonValue::IsNull() const {
    return Tree().is_null();
}

std::string JsonValue::ToText(Formatting formatting) const {
    JsonWriter writer(formatting);
    writer.Tree(Tree());
    return writer.Take();
}

bool JsonValue::operator==(const JsonValue& other) const {
    return Tree() == other.Tree();
}

void MergeJson(JsonTree& target, const JsonTree& patch) {
    const auto* members = patch.if_object();
    // An object that names its class is a new object, whose members the old class may not have.
    if (!members || !target.is_object() || members->contains("__type")) {
        target = patch;
        return;
    }
    for (const auto& [key, value] : *members) {
        if (value.is_null()) {
            target.as_object().stable_erase(key);
        } else {
            MergeJson(target.as_object()[key], value);
        }
    }
}

} // namespace Engine
