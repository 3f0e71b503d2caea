/*
 * Sets up JSON writers from the settings, writes whole objects with them, and maps between classes
 * and their registered polymorphic names.
 */
#include "foundation/Core.Json/Json.h"

#include "engine/fields/TypeRegistry.h"

namespace Core {

JsonWriter Json::MakeWriter(Formatting formatting, JsonSettings settings) {
    JsonWriter writer(formatting);
    writer.WritesTypeNames = settings.TypeNames;
    writer.WritesNulls = settings.Nulls;
    return writer;
}

std::string Json::Serialize(const Object& object, Formatting formatting, JsonSettings settings) {
    JsonWriter writer = MakeWriter(formatting, settings);
    // The braces are written here and the fields go straight in between, so the root bypasses the
    // member path that could add a type name.
    writer.BeginObject();
    Fields::Of(object).Write(writer);
    writer.EndObject();
    return writer.Take();
}

std::optional<std::string> JsonPolymorphBuilder::GetTarget(const TypeInfo& type) {
    return TypeRegistry::Current().Has(type, TypeRegistry::Access::Polymorph) ? std::optional(type.Name())
                                                                              : std::nullopt;
}

const TypeInfo* JsonPolymorphBuilder::GetClass(std::string_view name) {
    const auto types = TypeRegistry::Current().Find(name, TypeRegistry::Access::Polymorph);
    // If several classes share the name, the first one found wins; an unknown name gives null.
    return types.empty() ? nullptr : types.front();
}

} // namespace Core
