/*
 * Keeps shader values in a flat list of name and value pairs, searched from the front. Every
 * setter ends in `Set`, which keeps each name unique, and the typed getters share `Find` and turn
 * a miss into their default.
 */
#include "engine/render/MaterialProperties.h"

namespace Engine {
namespace {

template <class T>
T ValueOr(const MaterialProperties::Value* value, T fallback) {
    // `std::get_if` gives null both for a null pointer and for a variant holding another type, so
    // a missing name and a wrong kind take the same fallback.
    const T* held = std::get_if<T>(value);
    return held ? *held : fallback;
}

} // namespace

void MaterialProperties::SetColor(std::string_view name, Color value) {
    // Stored as a `Vec4`, so `GetVector` reads a colour too, and `GetColor` reads a vector.
    Set(name, Vec4(value.r, value.g, value.b, value.a));
}

void MaterialProperties::Set(std::string_view name, Value value) {
    for (auto& [key, held] : _values) {
        if (key == name) {
            held = std::move(value);
            return;
        }
    }
    _values.emplace_back(name, std::move(value));
}

float MaterialProperties::GetFloat(std::string_view name) const {
    return ValueOr(Find(name), 0.f);
}

Vec4 MaterialProperties::GetVector(std::string_view name) const {
    return ValueOr(Find(name), Vec4(0));
}

Color MaterialProperties::GetColor(std::string_view name) const {
    const Vec4 value = ValueOr(Find(name), Vec4(1));
    return {value.r, value.g, value.b, value.a};
}

Mat4 MaterialProperties::GetMatrix(std::string_view name) const {
    return ValueOr(Find(name), Mat4(1));
}

std::shared_ptr<Texture> MaterialProperties::GetTexture(std::string_view name) const {
    return ValueOr(Find(name), std::shared_ptr<Texture>());
}

const MaterialProperties::Value* MaterialProperties::Find(std::string_view name) const {
    for (const auto& [key, value] : _values) {
        if (key == name) {
            return &value;
        }
    }
    return nullptr;
}

} // namespace Engine
