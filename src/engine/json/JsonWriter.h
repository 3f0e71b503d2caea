#pragma once

#include "engine/json/JsonValue.h"

#include <cstdint>
#include <string>

namespace Engine {

/// Writes JSON text, value by value. Fractional numbers always show a point or an exponent, and those that are not
/// finite become the strings "NaN", "Infinity" and "-Infinity".
class JsonWriter {
public:
    explicit JsonWriter(Formatting formatting = Formatting::Compact) : _indented(formatting == Formatting::Indented) {}

    /// Whether a record's absent members are written as null rather than left out.
    bool WritesNulls = false;
    /// Whether an object of another class than its member declares is marked with "$type".
    bool WritesTypeNames = true;

    void BeginObject() { Open('{'); }
    void EndObject() { Close('}'); }
    void BeginArray() { Open('['); }
    void EndArray() { Close(']'); }
    JsonWriter& Key(std::string_view key);

    void Null() { Raw("null"); }
    void Bool(bool value) { Raw(value ? "true" : "false"); }
    void Integer(std::int64_t value);
    void Number(double value);
    void Number(float value);
    void String(std::string_view text);
    void Tree(const boost::json::value& tree);
    /// A value, exactly as given.
    void Raw(std::string_view text);

    std::string Take() { return std::move(_text); }
    bool IsIndented() const { return _indented; }

private:
    void Open(char bracket);
    void Close(char bracket);
    void BeginValue();
    void NewLine();
    void Fraction(std::string text, bool isFinite);

    std::string _text;
    int _depth = 0;
    bool _indented;
    bool _isFirst = true;
    bool _afterKey = false;
};

} // namespace Engine
