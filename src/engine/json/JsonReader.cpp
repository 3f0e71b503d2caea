/*
 * Reads a JSON tree through small readers, each pointing at one value and at the reader it was
 * taken from. Lookups by key or index hand out child readers that share the parent's asset
 * context. The typed getters check the kind through `Expect`, and complaints go through `Fail`,
 * which follows the parent links to name the place. Without an asset context, `Bool`, `Integer`
 * and `String` also convert from some other kinds.
 */
#include "engine/json/JsonReader.h"

#include "engine/core/Text.h"
#include "engine/json/JsonTree.h"

#include <cmath>

namespace Engine {

JsonReader::JsonReader(const boost::json::value& root, AssetContext* assets, std::string_view name)
    : _value(&root), _assets(assets), _key(name) {}

JsonReader::JsonReader(const JsonReader& parent, const boost::json::value& value, std::string_view key,
                       std::ptrdiff_t index)
    : _value(&value), _assets(parent._assets), _parent(&parent), _key(key), _index(index) {}

JsonKind JsonReader::Kind() const {
    switch (_value->kind()) {
    case boost::json::kind::null: return JsonKind::Null;
    case boost::json::kind::bool_: return JsonKind::Boolean;
    case boost::json::kind::int64: return JsonKind::Integer;
    // Boost's parser yields uint64 only for whole numbers above the int64 range. Counting them as
    // Float keeps `Integer` from calling `get_int64` on them.
    case boost::json::kind::uint64:
    case boost::json::kind::double_: return JsonKind::Float;
    case boost::json::kind::string: return JsonKind::String;
    case boost::json::kind::array: return JsonKind::Array;
    case boost::json::kind::object: break;
    }
    return JsonKind::Object;
}

JsonValue JsonReader::Copy() const {
    return JsonValue(*_value);
}

bool JsonReader::Bool() const {
    if (!_assets && Kind() == JsonKind::Integer) {
        return _value->get_int64() != 0;
    }
    // " True " reads as true. Other texts, such as "yes", fall through to `Expect`, which throws.
    if (!_assets && Kind() == JsonKind::String) {
        const std::string text = ToLower(Trim(_value->get_string()));
        if (text == "true" || text == "false") {
            return text == "true";
        }
    }
    Expect(JsonKind::Boolean);
    return _value->get_bool();
}

std::int64_t JsonReader::Integer(std::int64_t min, std::int64_t max) const {
    std::optional<std::int64_t> value;
    if (!_assets && Kind() == JsonKind::String) {
        value = ParseLong(_value->get_string());
    } else if (!_assets && Kind() == JsonKind::Float) {
        const double number = Number();
        // 1e3 passes as 1000, while 1.5 and NaN fail the first test. The bound keeps the cast
        // defined, since 2^63 does not fit an int64.
        if (number == std::trunc(number) && std::abs(number) < 0x1p63) {
            value = std::int64_t(number);
        }
    } else {
        Expect(JsonKind::Integer);
        value = _value->get_int64();
    }
    // A string that does not parse or a number with a fraction arrives here empty, and gets the
    // same complaint as one out of range.
    if (!value || *value < min || *value > max) {
        Fail(fmt::format("Expected a whole number from {} to {}", min, max));
    }
    return *value;
}

double JsonReader::Number() const {
    // Strings are tried even with an asset context, unlike in the other getters. One that does not
    // parse drops to the `Expect` below, which throws.
    if (Kind() == JsonKind::String) {
        if (const auto number = ParseDouble(_value->get_string())) {
            return *number;
        }
    }
    if (Kind() != JsonKind::Integer) {
        Expect(JsonKind::Float);
    }
    return _value->to_number<double>();
}

std::string JsonReader::String() const {
    if (!_assets && (_value->is_number() || _value->is_bool())) {
        return Copy().ToText();
    }
    Expect(JsonKind::String);
    return std::string(_value->get_string());
}

std::size_t JsonReader::Size() const {
    Expect(JsonKind::Array);
    return _value->get_array().size();
}

JsonReader JsonReader::operator[](std::size_t index) const {
    if (index >= Size()) {
        Fail(fmt::format("Expected at least {} elements", index + 1));
    }
    return {*this, _value->get_array()[index], {}, std::ptrdiff_t(index)};
}

void JsonReader::ForEachElement(const std::function<void(const JsonReader&)>& visit) const {
    for (std::size_t index = 0; index < Size(); ++index) {
        const JsonReader element = (*this)[index];
        const std::string_view text = element.Kind() == JsonKind::String ? element._value->get_string().c_str() : "";
        if (!_assets || !text.ends_with("/*")) {
            visit(element);
            continue;
        }
        for (const std::string& address : _assets->ListAssets(text.substr(0, text.size() - 2))) {
            const JsonTree expanded(address.c_str());
            visit({*this, expanded, {}, std::ptrdiff_t(index)});
        }
    }
}

std::optional<JsonReader> JsonReader::Find(std::string_view key) const {
    Expect(JsonKind::Object);
    const auto member = _value->get_object().find(key);
    if (member == _value->get_object().end()) {
        return std::nullopt;
    }
    // The key is a view into the tree and not into the argument, so the caller's string may go
    // away first.
    return JsonReader(*this, member->value(), member->key(), -1);
}

void JsonReader::ForEachMember(const std::function<void(std::string_view, const JsonReader&)>& visit) const {
    Expect(JsonKind::Object);
    for (const auto& member : _value->get_object()) {
        visit(member.key(), {*this, member.value(), member.key(), -1});
    }
}

std::string JsonReader::Path() const {
    // From the root down, into one string: a template names the place of each of its components this way.
    std::vector<const JsonReader*> steps;
    for (const JsonReader* step = this; step; step = step->_parent) {
        steps.push_back(step);
    }
    std::string path;
    for (const JsonReader* step : std::views::reverse(steps)) {
        // The root has index -1, so its name, if any, starts the path. Under an unnamed root, key
        // "items", element 2 and key "id" give "items[2].id".
        if (step->_index >= 0) {
            fmt::format_to(std::back_inserter(path), "[{}]", step->_index);
        } else {
            path.append(path.empty() ? "" : ".").append(step->_key);
        }
    }
    return path;
}

void JsonReader::Fail(std::string_view message) const {
    throw JsonException::At(message, Path());
}

void JsonReader::Expect(JsonKind kind) const {
    if (Kind() != kind) {
        Fail(fmt::format("Expected {} but found {}", JsonKindName(kind), JsonKindName(Kind())));
    }
}

std::string_view JsonKindName(JsonKind kind) {
    // In the order of the enumerators, since the kind is the index.
    constexpr std::array names = {"Null", "Boolean", "Integer", "Float", "String", "Array", "Object"};
    return names[static_cast<std::size_t>(kind)];
}

} // namespace Engine
