/*
 * Holds one value out of a fixed set of kinds in a variant and converts it to a number, to text,
 * and to and from JSON. The constructors fix which kind is held, and each later operation
 * dispatches on that kind.
 */
#include "foundation/Core.Common/Value.h"

#include "foundation/Core.Json/ValueConverters.h"

namespace Core {

Value::Value(std::int32_t value) : _value(value) {}
Value::Value(std::int64_t value) : _value(value) {}
Value::Value(float value) : _value(value) {}
Value::Value(double value) : _value(value) {}
// Copies the characters; the pointer must not be null.
Value::Value(const char* value) : _value(std::string(value)) {}
Value::Value(std::string_view value) : _value(std::string(value)) {}
Value::Value(std::string value) : _value(std::move(value)) {}
Value::Value(Version value) : _value(value) {}
Value::Value(JsonValue value) : _value(std::move(value)) {}

Value::Value(const Value& other) = default;
Value::Value(Value&& other) noexcept = default;
Value::~Value() = default;

// Taking the argument by value lets one operator serve both copies and moves, and self-assignment
// works on a separate object.
Value& Value::operator=(Value other) noexcept {
    _value = std::move(other._value);
    return *this;
}

// Serves the constructor template that accepts exactly bool. A plain bool constructor would also
// attract pointers, which convert to bool implicitly.
Value Value::FromBool(bool value) {
    Value result;
    result._value = value;
    return result;
}

std::optional<double> Value::AsNumber() const {
    return std::visit(
        []<class T>(const T& value) -> std::optional<double> {
            // bool is an arithmetic type in C++, so it has to be ruled out by name. Text is not
            // parsed: the string "5" gives no number.
            if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
                // Integers beyond 2^53 in magnitude may be rounded.
                return static_cast<double>(value);
            }
            return std::nullopt;
        },
        _value);
}

std::string Value::ToString() const {
    struct Visitor {
        std::string operator()(std::monostate) const { return {}; }
        std::string operator()(bool value) const { return value ? "True" : "False"; }
        std::string operator()(std::int32_t value) const { return std::to_string(value); }
        std::string operator()(std::int64_t value) const { return std::to_string(value); }
        std::string operator()(float value) const { return NumberText(value); }
        std::string operator()(double value) const { return NumberText(value); }
        std::string operator()(const std::string& value) const { return value; }
        std::string operator()(const Version& value) const { return value.ToString(); }
        std::string operator()(const JsonValue& value) const {
            const JsonReader in(value);
            // A JSON string gives its bare content, without the quotes and escapes that ToText
            // would be expected to add; other JSON kinds give their JSON text.
            return in.Kind() == JsonKind::String ? in.String() : value.ToText();
        }
    };
    return std::visit(Visitor(), _value);
}

bool Value::operator==(const Value& other) const {
    // The kinds must match as well as the contents: a 32-bit 5 does not equal a 64-bit 5 or a 5.0.
    return _value == other._value;
}

} // namespace Core

// The JSON kind alone decides what is held, so no input yields a Version here. Arrays and objects
// are kept as JSON trees.
void Engine::Codec<Core::Value>::Read(Core::Value& value, const JsonReader& in, FieldOptions) {
    switch (in.Kind()) {
    case JsonKind::Null: value = {}; break;
    case JsonKind::Boolean: value = in.Bool(); break;
    case JsonKind::Integer: value = in.Integer(); break;
    case JsonKind::Float: value = in.Number(); break;
    case JsonKind::String: value = in.String(); break;
    case JsonKind::Array:
    case JsonKind::Object: value = in.Copy(); break;
    }
}

void Engine::Codec<Core::Value>::Write(const Core::Value& value, JsonWriter& out, FieldOptions) {
    std::visit(
        [&]<class T>(const T& held) {
            // Decided at compile time, so WriteValue is never instantiated for the empty state.
            if constexpr (std::is_same_v<T, std::monostate>) {
                out.Null();
            } else {
                WriteValue(held, out);
            }
        },
        value.Raw());
}
