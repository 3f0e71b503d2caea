#pragma once

#include "engine/core/Object.h"

#include <map>
#include <vector>

namespace Engine {

/// The classes that data may name. Installers fill it before any asset or save is read.
class TypeRegistry {
public:
    /// Who may name a class; each level includes the ones before it.
    enum class Access {
        Assets,   // templates and settings
        Record,   // also stored and remote data, with "$type"
        Polymorph // also with "__type"
    };

    static TypeRegistry& Current();

    /// Components, settings, scene installers and whatever else only assets name.
    template <class... Types>
    void Add() {
        (Add(TypeOf<Types>(), Access::Assets), ...);
    }

    /// `module` follows the full name in "$type"; by default it is the class's namespace.
    template <class... Types>
    void AddRecords(std::string_view module = {}) {
        (Add(TypeOf<Types>(), Access::Record, module), ...);
    }

    template <class... Types>
    void AddPolymorphs(std::string_view module = {}) {
        (Add(TypeOf<Types>(), Access::Polymorph, module), ...);
    }

    /// Adding a class again changes nothing, except to widen its access. Two polymorphs may not share a name.
    void Add(const TypeInfo& type, Access access, std::string_view module = {});

    /// By short or full name. A short name may belong to several classes.
    std::vector<const TypeInfo*> Find(std::string_view name, Access access) const;
    bool Has(const TypeInfo& type, Access access) const;
    /// Every class that data may name with this access, by name.
    std::vector<const TypeInfo*> All(Access access) const;

    /// "Core.Requirements.RequirementAND, Core.Requirements"
    std::string QualifiedName(const TypeInfo& type) const;
    /// Null when no record has that qualified name.
    const TypeInfo* FindQualified(std::string_view name) const;

private:
    struct Entry {
        const TypeInfo* type;
        Access access;
        std::string module;
    };

    const Entry* EntryOf(const TypeInfo& type) const;

    std::multimap<std::string, Entry, std::less<>> _byName;
};

} // namespace Engine
