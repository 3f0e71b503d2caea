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
    boost::json::parse_options options;
    options.max_depth = MaxDepth;
    options.allow_comments = true;
    options.allow_trailing_commas = true;
    boost::json::parser parser({}, options);
    boost::json::error_code error;
    const std::string_view read = text.substr(0, parser.write(text.data(), text.size(), error));
    if (error) {
        const std::size_t lineStart = read.rfind('\n') + 1;
        throw JsonException::At("Invalid JSON: " + error.message(), PathAtEndOf(read),
                                int(std::ranges::count(read, '\n')) + 1, int(read.size() - lineStart) + 1);
    }
    return JsonValue(parser.release());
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
