#pragma once

#include "engine/fields/Fields.h"

namespace Core {

using namespace Engine;

/// The default is what all of the game's files are written with.
struct JsonSettings {
    /// Marks an object whose class its member does not declare with "$type".
    bool TypeNames = true;
    bool Nulls = false;

    /// For outside readers: no "$type", and absent members as null.
    static JsonSettings Plain() { return {.TypeNames = false, .Nulls = true}; }
};

/// Records to JSON text and back. Every failure is a `JsonException` for the caller; nothing is logged.
namespace Json {

/// The root never gets "$type".
std::string Serialize(const Object& object, Formatting formatting = Formatting::Compact, JsonSettings settings = {});

JsonWriter MakeWriter(Formatting formatting, JsonSettings settings);

template <class T>
    requires(!std::derived_from<T, Object>)
std::string Serialize(const T& value, Formatting formatting = Formatting::Compact, JsonSettings settings = {}) {
    if constexpr (requires { AsObject(value.get()); }) {
        return value ? Serialize(*AsObject(value.get()), formatting, settings) : "null";
    } else {
        JsonWriter writer = MakeWriter(formatting, settings);
        WriteValue(value, writer);
        return writer.Take();
    }
}

/// A `shared_ptr` for a class of `Object` or an interface, an `optional` for anything else.
template <class T>
using Result = std::conditional_t<std::is_polymorphic_v<T>, std::shared_ptr<T>, std::optional<T>>;

/// JSON's null gives none.
template <class T>
Result<T> FromTree(const JsonValue& tree) {
    return ReadValue<Result<T>>(JsonReader(tree));
}

template <class T>
Result<T> Deserialize(std::string_view json) {
    return FromTree<T>(JsonValue::Parse(json));
}

inline JsonValue Deserialize(std::string_view json) {
    return JsonValue::Parse(json);
}

} // namespace Json

/// The names that "__type" knows. Installers register them with `TypeRegistry::AddPolymorphs`.
namespace JsonPolymorphBuilder {

/// None unless exactly this class is registered.
std::optional<std::string> GetTarget(const TypeInfo& type);
const TypeInfo* GetClass(std::string_view name);

} // namespace JsonPolymorphBuilder
} // namespace Core
