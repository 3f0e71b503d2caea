#pragma once

#include "foundation/Core.Common/Common.h"
#include "foundation/Core.Json/Version.h"

#include <variant>

namespace Core {

/// A value of any plain kind, or none: an analytics parameter, or a requirement's reading.
/// Integers keep their width, and an enumeration becomes its name.
class Value {
public:
    using Variant =
        std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, double, std::string, Version, JsonValue>;

    Value() = default;
    Value(std::nullptr_t) {}
    Value(std::nullopt_t) {}
    template <std::same_as<bool> Bool>
    Value(Bool value) : Value(FromBool(value)) {}
    Value(std::int32_t value);
    Value(std::int64_t value);
    Value(std::size_t value) : Value(static_cast<std::int64_t>(value)) {}
    Value(float value);
    Value(double value);
    Value(const char* value);
    Value(std::string_view value);
    Value(std::string value);
    Value(Version value);
    Value(JsonValue value);

    template <NamedEnum E>
    Value(E value) : Value(EnumName(value)) {}

    template <class T>
    Value(const std::optional<T>& value) : Value(value ? Value(*value) : Value()) {}

    // Out of line, since a variant's are costly to compile.
    Value(const Value& other);
    Value(Value&& other) noexcept;
    Value& operator=(Value other) noexcept;
    ~Value();

    bool IsNull() const { return _value.index() == 0; }
    const Variant& Raw() const { return _value; }

    /// Null unless it holds exactly a `T`.
    template <class T>
    const T* If() const {
        return std::get_if<T>(&_value);
    }

    /// Any kind of number.
    std::optional<double> AsNumber() const;
    /// Empty for none, "True" and "False", and numbers in their general form.
    std::string ToString() const;

    bool operator==(const Value& other) const;

private:
    static Value FromBool(bool value);

    Variant _value;
};

} // namespace Core

template <>
struct Engine::Codec<Core::Value> {
    static void Read(Core::Value& value, const JsonReader& in, FieldOptions);
    static void Write(const Core::Value& value, JsonWriter& out, FieldOptions);
    static bool IsNull(const Core::Value& value) { return value.IsNull(); }
};
