/*
 * Builds JSON text in one string, placing commas and line breaks by the depth, whether the open
 * container is still empty, and whether a key was just written. Values pass through `BeginValue`
 * before their own text is added, and `Tree` feeds a whole Boost tree through the same methods.
 * The caller pairs begins with ends and writes a key before each value of an object.
 */
#include "engine/json/JsonWriter.h"

#include "engine/core/Text.h"
#include "engine/json/JsonTree.h"

#include <cmath>

namespace Engine {
namespace {

void AppendEscaped(std::string& out, std::string_view text) {
    constexpr std::string_view special = "\"\\\b\f\n\r\t";
    constexpr std::string_view escapes = "\"\\bfnrt";
    const auto plain = [](char c) { return !(c & 0x80) && c >= 0x20 && c != '"' && c != '\\'; };
    for (std::size_t position = 0; position < text.size();) {
        // A run of plain characters goes in at once: a save writes many names and ids.
        std::size_t end = position;
        while (end < text.size() && plain(text[end])) {
            ++end;
        }
        if (end > position) {
            out.append(text.substr(position, end - position));
            position = end;
            continue;
        }
        const char c = text[position];
        if (c & 0x80) {
            // Decoded and encoded again, so that a stray byte cannot make the whole file unreadable.
            AppendUtf8(out, NextCodePoint(text, position));
            continue;
        }
        ++position;
        if (const std::size_t index = special.find(c); index != std::string_view::npos) {
            out += {'\\', escapes[index]};
        } else {
            out += fmt::format("\\u{:04x}", int(c));
        }
    }
}

} // namespace

JsonWriter& JsonWriter::Key(std::string_view key) {
    // The key itself takes the comma and line break, as a value would; the flag then spares the
    // value after it both.
    String(key);
    _text += _indented ? ": " : ":";
    _afterKey = true;
    return *this;
}

void JsonWriter::Integer(std::int64_t value) {
    const fmt::format_int digits(value);
    Raw({digits.data(), digits.size()});
}

void JsonWriter::Number(double value) {
    Fraction(NumberText(value), std::isfinite(value));
}

void JsonWriter::Number(float value) {
    Fraction(NumberText(value), std::isfinite(value));
}

void JsonWriter::String(std::string_view text) {
    BeginValue();
    _text += '"';
    AppendEscaped(_text, text);
    _text += '"';
}

void JsonWriter::Tree(const boost::json::value& tree) {
    switch (tree.kind()) {
    case boost::json::kind::null: return Null();
    case boost::json::kind::bool_: return Bool(tree.get_bool());
    case boost::json::kind::int64: return Integer(tree.get_int64());
    // Written from the integer itself, since a double would round large values such as
    // 18446744073709551615.
    case boost::json::kind::uint64: return Raw(std::to_string(tree.get_uint64()));
    case boost::json::kind::double_: return Number(tree.get_double());
    case boost::json::kind::string: return String(tree.get_string());
    case boost::json::kind::array:
        BeginArray();
        for (const auto& element : tree.get_array()) {
            Tree(element);
        }
        return EndArray();
    case boost::json::kind::object:
        BeginObject();
        for (const auto& [key, value] : tree.get_object()) {
            Key(key).Tree(value);
        }
        return EndObject();
    }
}

void JsonWriter::Raw(std::string_view text) {
    BeginValue();
    _text += text;
}

void JsonWriter::Open(char bracket) {
    BeginValue();
    _text += bracket;
    ++_depth;
    _isFirst = true;
}

void JsonWriter::Close(char bracket) {
    --_depth;
    // An empty container closes on the same line, as "[]". Clearing the flag also marks the parent
    // as no longer empty, so that the next sibling gets a comma.
    if (!std::exchange(_isFirst, false)) {
        NewLine();
    }
    _text += bracket;
}

void JsonWriter::BeginValue() {
    if (std::exchange(_afterKey, false) || _depth == 0) {
        return;
    }
    if (!std::exchange(_isFirst, false)) {
        _text += ',';
    }
    NewLine();
}

void JsonWriter::NewLine() {
    if (_indented) {
        _text.append(1, '\n').append(2 * _depth, ' ');
    }
}

void JsonWriter::Fraction(std::string text, bool isFinite) {
    if (!isFinite) {
        return String(text);
    }
    // 3 becomes "3.0", so that it reads back as a Float and not as an Integer.
    Raw(text.find_first_of(".E") == std::string::npos ? text + ".0" : text);
}

} // namespace Engine
