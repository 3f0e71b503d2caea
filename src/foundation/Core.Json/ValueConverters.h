#pragma once

// Converters are given to single fields: `field.With<JsonConverterVector2>("Offset", _offset)`.

#include "foundation/Core.Json/Json.h"
#include "foundation/Core.Json/Version.h"

#include <chrono>

namespace Core {

/// In ticks of 100 nanoseconds.
using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

namespace ConverterDetail {

/// Hands `parse` the string, or an object's indented text, and reports its failure with the place.
void ReadAsText(const JsonReader& in, std::string_view type, const std::function<void(const std::string&)>& parse);
std::int64_t ReadIntEnum(const JsonReader& in, EnumTable names, std::string_view type);

} // namespace ConverterDetail

/// Base of the converters that store a value as one string. `Derived` has `Serialize` and `Deserialize`.
template <class T, class Derived>
struct JsonConverter {
    static void Read(T& value, const JsonReader& in, FieldOptions) {
        ConverterDetail::ReadAsText(in, LabelOf<T>(),
                                    [&](const std::string& text) { value = Derived::Deserialize(text); });
    }
    static void Write(const T& value, JsonWriter& out, FieldOptions) { out.String(Derived::Serialize(value)); }
};

struct JsonConverterVersion : JsonConverter<Version, JsonConverterVersion> {
    static std::string Serialize(const Version& value) { return value.ToString(); }
    static Version Deserialize(std::string_view text) { return Version::Parse(text); }
};

/// "[-][days.]hh:mm:ss[.fffffff]"
struct JsonConverterTimeSpan : JsonConverter<TimeSpan, JsonConverterTimeSpan> {
    static std::string Serialize(TimeSpan value);
    static TimeSpan Deserialize(std::string_view text);
};

/// "x;y", to three decimals.
struct JsonConverterVector2 : JsonConverter<Vec2, JsonConverterVector2> {
    static std::string Serialize(Vec2 value);
    static Vec2 Deserialize(std::string_view text);
};

struct JsonConverterVector3 : JsonConverter<Vec3, JsonConverterVector3> {
    static std::string Serialize(Vec3 value);
    static Vec3 Deserialize(std::string_view text);
};

/// By name; a name that the enumeration lacks leaves the member as it is. To have every member of an enumeration
/// stored so, declare `void StoredByName(Kind);` beside it.
struct JsonConverterStringEnum {
    template <NamedEnum E>
    static void Read(E& value, const JsonReader& in, FieldOptions) {
        value = static_cast<E>(Engine::Detail::ReadEnum(in, EnumTableOf<E>(), true).value_or(std::int64_t(value)));
    }
    template <NamedEnum E>
    static void Write(E value, JsonWriter& out, FieldOptions) {
        out.String(EnumName(value));
    }
};

struct JsonConverterIntEnum {
    template <class E>
    static void Read(E& value, const JsonReader& in, FieldOptions) {
        value = static_cast<E>(ConverterDetail::ReadIntEnum(in, EnumTableOf<E>(), LabelOf<E>()));
    }
    template <class E>
    static void Write(E value, JsonWriter& out, FieldOptions) {
        out.Integer(static_cast<std::int64_t>(value));
    }
};

/// Writes numbers in the typed notation of a document database's shell. It does not read: the type's own codec does.
struct JsonConverterMongo {
    template <class T>
    static void Read(T& value, const JsonReader& in, FieldOptions options) {
        Codec<T>::Read(value, in, options);
    }
    template <class T>
    static void Write(T value, JsonWriter& out, FieldOptions) {
        out.Raw(fmt::format("Number{}({})", sizeof(T) == 8 ? "Long" : "Int", static_cast<std::int64_t>(value)));
    }
};

} // namespace Core

template <>
struct Engine::Codec<Core::Version> : Core::JsonConverterVersion {};
