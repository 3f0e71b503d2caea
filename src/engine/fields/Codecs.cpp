/*
 * Moves objects, references, enums and a few value types between JSON and memory. `ReadObject`
 * first settles which instance to fill, checks it against the declared type, and then leaves its
 * members to `Fields`; `WriteObject` puts down the type name that reading needs. Much depends on
 * whether the reader has `Assets()`: with it, strings can be addresses of assets and unknown names
 * fail, while without it some unknown names are tolerated.
 */
#include "engine/fields/Fields.h"

#include "engine/fields/TypeRegistry.h"

namespace Engine {
namespace {

using Access = TypeRegistry::Access;

// Null stands both for a missing name and for one that is not known, so callers cannot tell the
// two apart.
const TypeInfo* StoredPolymorph(const JsonReader& in) {
    const auto name = in.Find("__type");
    if (!name || name->IsNull()) {
        return nullptr;
    }
    const auto types = TypeRegistry::Current().Find(name->String(), Access::Polymorph);
    return types.empty() ? nullptr : types.front();
}

/// The class that an object's "__type" or "$type" names, if any.
const TypeInfo* NamedClass(const JsonReader& in) {
    // Assets go by "__type" alone, and "$type" is not looked at there.
    if (in.Assets()) {
        const auto name = in.Find("__type");
        return name ? ReadValue<const TypeInfo*>(*name) : nullptr;
    }
    if (const TypeInfo* type = StoredPolymorph(in)) {
        return type;
    }
    if (const auto name = in.Find("$type")) {
        if (const TypeInfo* type = TypeRegistry::Current().FindQualified(name->String())) {
            return type;
        }
        name->Fail(fmt::format("Unknown type '{}'", name->String()));
    }
    return nullptr;
}

std::shared_ptr<Object> LoadReferredAsset(const JsonReader& in) {
    try {
        return in.Assets()->LoadAsset(in.String());
    } catch (const Error& error) {
        // Raised again through the reader, as the other errors here are.
        in.Fail(error.what());
    }
}

} // namespace

namespace Detail {

// The instance comes from the first of these that applies: the asset at an address, a new one of
// the class named in the JSON, the existing object, a new one of the declared class. A named class
// thus wins over an existing object, even one of that same class.
std::shared_ptr<Object> ReadObject(const JsonReader& in, const DeclaredType& declared, FieldOptions options,
                                   std::shared_ptr<Object> existing) {
    if (in.IsNull()) {
        return nullptr;
    }
    const bool isAddress = in.Assets() && in.Kind() == JsonKind::String;
    std::shared_ptr<Object> object;
    if (isAddress) {
        object = LoadReferredAsset(in);
    } else if (const TypeInfo* type = NamedClass(in)) {
        object = type->Create();
    } else if (existing && !options.Replace && !existing->HasOwnLifetime()) {
        object = std::move(existing);
    } else if (declared.info && declared.info->CanCreate()) {
        object = declared.info->Create();
    } else {
        in.Fail(fmt::format("An instance of {} cannot be created, and no known class is named", declared.label));
    }
    // Checked before any field is read, so an object of the wrong class is not filled in.
    if (!declared.accepts(*object)) {
        in.Fail(fmt::format("{} is no {}", object->GetType().FullName(), declared.label));
    }
    // An address is only a string, with no fields to read, and the object it names comes from the
    // loader.
    if (!isAddress) {
        Fields::Of(*object).Read(in);
        if (in.Assets()) {
            object->OnReadFromAsset();
        }
    }
    return object;
}

void WriteObject(const Object& object, JsonWriter& out, const TypeInfo* declared, FieldOptions options) {
    const TypeInfo& type = object.GetType();
    const TypeRegistry& types = TypeRegistry::Current();
    out.BeginObject();
    if (options.Polymorphic && types.Has(type, Access::Polymorph)) {
        // The "$type" name is left out where the class is the declared one, since reading falls
        // back to that. With `declared` null it is never left out.
        out.Key("__type").String(type.Name());
    } else if (!options.Polymorphic && out.WritesTypeNames && &type != declared) {
        out.Key("$type").String(types.QualifiedName(type));
    }
    Fields::Of(object).Write(out);
    out.EndObject();
}

// References are resolved only within a template, so a reader without assets fails on any that is
// not null. The result is a plain pointer and does not own its target.
Object* ReadReference(const JsonReader& in, const DeclaredType& declared) {
    if (in.IsNull()) {
        return nullptr;
    }
    Object* target = in.Assets() ? in.Assets()->FindInTemplate(in.String(), declared.accepts) : nullptr;
    if (!target) {
        in.Fail(fmt::format("There is no {} at '{}'", declared.label, in.String()));
    }
    return target;
}

// A null element counts as one of no known class.
bool IsDropped(const JsonReader& element, FieldOptions options) {
    // Elements in assets are never dropped.
    return options.Polymorphic && !element.Assets() && (element.IsNull() || !StoredPolymorph(element));
}

void ReadFloats(const JsonReader& in, float* values, std::size_t count) {
    const bool isArray = in.Kind() == JsonKind::Array;
    // A point in space may leave its depth out.
    const std::size_t given = isArray && count == 3 && in.Size() == 2 ? 2 : count;
    if (isArray && in.Size() != given) {
        in.Fail(fmt::format("Expected {} numbers", count));
    }
    // A lone number fills every place: 2 with a count of 3 gives 2, 2, 2. From [1, 2] only the
    // first two are set, and the third keeps the value it had.
    for (std::size_t i = 0; i < given; ++i) {
        values[i] = float(isArray ? in[i].Number() : in.Number());
    }
}

std::optional<std::int64_t> ReadEnum(const JsonReader& in, EnumTable names, bool storedByName) {
    // A number is taken as it is, within 32 bits, without a look at `names`.
    if (in.Kind() == JsonKind::Integer) {
        return in.Integer(INT32_MIN, INT32_MAX);
    }
    if (in.Kind() != JsonKind::String) {
        in.Fail(fmt::format("Unexpected token {} when parsing enum.", JsonKindName(in.Kind())));
    }
    // Only an enum stored by name, read outside assets, may come back empty for an unknown name.
    const bool forgiving = storedByName && !in.Assets();
    const auto value = ParseEnum(names, in.String(), !storedByName && !in.Assets());
    if (!value && !forgiving) {
        in.Fail(fmt::format("Unknown value '{}'", in.String()));
    }
    return value;
}

std::int64_t ReadIntegerKey(std::string_view key, const JsonReader& place, EnumTable names) {
    const auto value = ParseEnum(names, key, true);
    if (!value) {
        place.Fail(fmt::format("'{}' is not a valid key", key));
    }
    return *value;
}

} // namespace Detail

void Codec<Color>::Read(Color& value, const JsonReader& in, FieldOptions) {
    const auto color = Color::Parse(in.String());
    if (!color) {
        in.Fail("Expected a colour as #RRGGBB or #RRGGBBAA");
    }
    value = *color;
}

void Codec<Rect>::Read(Rect& value, const JsonReader& in, FieldOptions) {
    // Goes through `Vec4` to share its reading, and hands the four numbers on in the same order.
    const Vec4 numbers = ReadValue<Vec4>(in);
    value = {numbers.x, numbers.y, numbers.z, numbers.w};
}

void Codec<const TypeInfo*>::Read(const TypeInfo*& value, const JsonReader& in, FieldOptions) {
    const auto types = TypeRegistry::Current().Find(in.String(), in.Assets() ? Access::Assets : Access::Record);
    if (types.empty()) {
        in.Fail(fmt::format("Unknown type '{}'", in.String()));
    }
    // A short name may fit several classes, and picking one would depend on the order in which
    // they are found.
    if (types.size() > 1) {
        in.Fail(fmt::format("Several types are named '{}': give the full name", in.String()));
    }
    value = types.front();
}

} // namespace Engine
