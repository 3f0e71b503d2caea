/*
 * Keeps the classes that data may name in a multimap keyed by short name, so classes from
 * different namespaces can share a key. Both adding and looking up go through that map: Find
 * narrows by name and access, and EntryOf picks out one class by the address of its TypeInfo.
 * QualifiedName writes the text that FindQualified reads back.
 */
#include "engine/fields/TypeRegistry.h"

#include "engine/core/PerRun.h"
#include "engine/core/Text.h"

namespace Engine {

TypeRegistry& TypeRegistry::Current() {
    return PerRun<TypeRegistry>();
}

void TypeRegistry::Add(const TypeInfo& type, Access access, std::string_view module) {
    if (access == Access::Polymorph) {
        // Runs before the map is touched, so a clash leaves it as it was. Raising a known record
        // to polymorph is checked too.
        for (const TypeInfo* other : Find(type.Name(), access)) {
            if (other != &type) {
                throw StateError("[JsonPolymorphBuilder] Two different types registered on the same key: {} -> {}, {}",
                                 type.Name(), type.FullName(), other->FullName());
            }
        }
    }
    if (auto* entry = const_cast<Entry*>(EntryOf(type))) {
        // Access only ever rises, and the module given first stays.
        entry->access = std::max(entry->access, access);
    } else {
        _byName.emplace(type.Name(), Entry{&type, access, module.empty() ? type.Namespace() : std::string(module)});
    }
}

std::vector<const TypeInfo*> TypeRegistry::Find(std::string_view name, Access access) const {
    // Without a dot, rfind gives npos, and adding 1 wraps to 0, so the whole name is kept.
    // "Core.Requirements.RequirementAND" gives "RequirementAND".
    const std::string_view shortName = name.substr(name.rfind('.') + 1);
    std::vector<const TypeInfo*> types;
    for (auto [entry, end] = _byName.equal_range(shortName); entry != end; ++entry) {
        // A dotted name must match the full name, not just its last part.
        if (entry->second.access >= access && (name == shortName || name == entry->second.type->FullName())) {
            types.push_back(entry->second.type);
        }
    }
    return types;
}

bool TypeRegistry::Has(const TypeInfo& type, Access access) const {
    const Entry* entry = EntryOf(type);
    return entry && entry->access >= access;
}

std::vector<const TypeInfo*> TypeRegistry::All(Access access) const {
    std::vector<const TypeInfo*> types;
    for (const auto& [name, entry] : _byName) {
        if (entry.access >= access) {
            types.push_back(entry.type);
        }
    }
    return types;
}

std::string TypeRegistry::QualifiedName(const TypeInfo& type) const {
    const Entry* entry = EntryOf(type);
    return fmt::format("{}, {}", type.FullName(), entry ? entry->module : type.Namespace());
}

const TypeInfo* TypeRegistry::FindQualified(std::string_view name) const {
    // The module after the comma is dropped and never compared.
    const std::string_view fullName = Trim(name.substr(0, name.find(',')));
    for (const TypeInfo* type : Find(fullName, Access::Record)) {
        // Find also accepts short names, which do not count as qualified here.
        if (type->FullName() == fullName) {
            return type;
        }
    }
    return nullptr;
}

const TypeRegistry::Entry* TypeRegistry::EntryOf(const TypeInfo& type) const {
    for (auto [entry, end] = _byName.equal_range(type.Name()); entry != end; ++entry) {
        if (entry->second.type == &type) {
            return &entry->second;
        }
    }
    return nullptr;
}

} // namespace Engine
