/*
 * Reads and describes a material's fields, copies materials and keeps their keyword list free of
 * repeats.
 */
#include "engine/render/Material.h"

#include "engine/fields/Fields.h"

namespace Engine {
namespace {

struct PropertyList {
    // The JSON kind alone decides a property's type: a string is a colour, an array a vector,
    // anything else a number. An array of two, such as [3, 4], becomes (3, 4, 0, 0).
    static void Read(MaterialProperties& properties, const JsonReader& in, FieldOptions) {
        in.ForEachMember([&](std::string_view name, const JsonReader& value) {
            if (value.Kind() == JsonKind::String) {
                properties.SetColor(name, ReadValue<Color>(value));
            } else if (value.Kind() == JsonKind::Array) {
                properties.SetVector(name,
                                     value.Size() == 2 ? Vec4(ReadValue<Vec2>(value), 0, 0) : ReadValue<Vec4>(value));
            } else {
                properties.SetFloat(name, ReadValue<float>(value));
            }
        });
    }
};

} // namespace

void Material::Describe(Fields& field) {
    field("shader", _shader);
    field("blend", _blend);
    field("keywords", _keywords);
    field.With<PropertyList>("properties", static_cast<MaterialProperties&>(*this));
    Super::Describe(field);
}

// Members are copied one by one, so a new one must be added here too.
std::shared_ptr<Material> Material::Clone() const {
    auto copy = std::make_shared<Material>(_shader);
    static_cast<MaterialProperties&>(*copy) = *this;
    copy->_blend = _blend;
    copy->_instanced = _instanced;
    copy->_keywords = _keywords;
    return copy;
}

bool Material::HasKeyword(std::string_view keyword) const {
    return std::ranges::find(_keywords, keyword) != _keywords.end();
}

void Material::SetKeyword(std::string_view keyword, bool enabled) {
    // Erasing first prevents duplicates; enabling a keyword again moves it to the end.
    std::erase(_keywords, keyword);
    if (enabled) {
        _keywords.emplace_back(keyword);
    }
}

} // namespace Engine
