#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

namespace Engine {

class Object;

/// A class as a value. There is one for each class that says `ENGINE_TYPE`, so they compare by address.
class TypeInfo {
public:
    using Factory = std::shared_ptr<Object> (*)();

    TypeInfo(std::string_view name, std::string_view label, const TypeInfo* base, Factory factory, std::size_t size);
    TypeInfo(const TypeInfo&) = delete;
    TypeInfo& operator=(const TypeInfo&) = delete;

    /// "Pawnshop"
    const std::string& Name() const { return _name; }
    /// "Game.Saga"
    const std::string& Namespace() const { return _namespace; }
    /// "Game.Saga.Pawnshop"
    std::string FullName() const;

    const TypeInfo* Base() const { return _base; }
    /// The bytes of an instance of exactly this class.
    std::size_t Size() const { return _size; }
    bool IsA(const TypeInfo& other) const;

    /// Throws for a class that is abstract or has no default constructor.
    std::shared_ptr<Object> Create() const;
    bool CanCreate() const { return _factory != nullptr; }

    bool operator==(const TypeInfo& other) const { return this == &other; }

private:
    std::string _name;
    std::string _namespace;
    const TypeInfo* _base;
    Factory _factory;
    std::size_t _size;
};

/// The type as it is spelled in C++, for messages about types that have no `TypeInfo`.
template <class T>
constexpr std::string_view LabelOf() {
    constexpr std::string_view signature = __PRETTY_FUNCTION__;
    constexpr std::size_t start = signature.find("T = ") + 4;
    return signature.substr(start, signature.size() - start - 1);
}

template <class T>
concept NamedType = std::is_same_v<typename T::Self, T>;

template <NamedType T>
const TypeInfo& TypeOf() {
    static const TypeInfo info(
        T::TypeName, LabelOf<T>(),
        []() -> const TypeInfo* {
            if constexpr (std::is_void_v<typename T::Super>) {
                return nullptr;
            } else {
                return &TypeOf<typename T::Super::Self>();
            }
        }(),
        []() -> TypeInfo::Factory {
            if constexpr (std::is_default_constructible_v<T>) {
                return []() -> std::shared_ptr<Object> { return std::make_shared<T>(); };
            } else {
                return nullptr;
            }
        }(),
        sizeof(T));
    return info;
}

/// Null for an interface, or a class that does not say `ENGINE_TYPE` itself.
template <class T>
const TypeInfo* TypeIfNamed() {
    if constexpr (NamedType<T>) {
        return &TypeOf<T>();
    } else {
        return nullptr;
    }
}

} // namespace Engine

/// Gives a class its name, for `GetType`, `TypeOf` and data files, and calls its base `Super`. It stands first in the
/// class, and leaves the access public.
#define ENGINE_TYPE(Class, ...)                                                                                        \
public:                                                                                                                \
    using Self = Class;                                                                                                \
    using Super = __VA_ARGS__;                                                                                         \
    static constexpr std::string_view TypeName = #Class;                                                               \
    const ::Engine::TypeInfo& GetType() const override {                                                               \
        return ::Engine::TypeOf<Class>();                                                                              \
    }
