/*
 * Answers questions about a class at run time: its full name, its ancestry by following the base
 * pointers, and a new instance through its factory.
 */
#include "engine/core/TypeInfo.h"

#include "engine/core/Errors.h"
#include "engine/core/Text.h"

namespace Engine {
namespace {

// Template arguments go first, as they may hold "::" themselves: "Game::Box<Lib::Item>" gives
// "Game". A label without "::" gives an empty namespace.
std::string NamespaceOf(std::string_view label) {
    label = label.substr(0, label.find('<'));
    const std::size_t end = label.rfind("::");
    return end == std::string_view::npos ? "" : Replace(label.substr(0, end), "::", ".");
}

} // namespace

TypeInfo::TypeInfo(std::string_view name, std::string_view label, const TypeInfo* base, Factory factory,
                   std::size_t size)
    : _name(name), _namespace(NamespaceOf(label)), _base(base), _factory(factory), _size(size) {}

std::string TypeInfo::FullName() const {
    return _namespace.empty() ? _name : _namespace + "." + _name;
}

bool TypeInfo::IsA(const TypeInfo& other) const {
    return this == &other || (_base && _base->IsA(other));
}

std::shared_ptr<Object> TypeInfo::Create() const {
    if (!_factory) {
        throw StateError("An instance of {} cannot be created.", FullName());
    }
    return _factory();
}

} // namespace Engine
