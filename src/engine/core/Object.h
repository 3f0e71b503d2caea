#pragma once

#include "engine/core/Errors.h"
#include "engine/core/TypeInfo.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

namespace Engine {

class Fields;
class Handlers;
class Injector;
class Object;

namespace Detail {

/// A counted share in the small record that outlives an object and says whether it is still there.
class LifeToken {
public:
    LifeToken() = default;
    explicit LifeToken(const Object* object);
    LifeToken(const LifeToken& other) : _life(other._life) {
        if (_life) {
            ++_life->shares;
        }
    }
    LifeToken(LifeToken&& other) noexcept : _life(std::exchange(other._life, nullptr)) {}
    LifeToken& operator=(LifeToken other) noexcept {
        std::swap(_life, other._life);
        return *this;
    }
    ~LifeToken();

    Object* Target() const { return _life ? _life->object : nullptr; }
    const void* Identity() const { return _life; }

private:
    friend class Engine::Object;

    struct Life {
        Object* object;
        std::uint32_t shares;
    };

    Life* _life = nullptr;
};

} // namespace Detail

/// Base of services, components, models and assets. Owners hold one by `shared_ptr`, everyone else by `Ref`.
/// Objects belong to the main thread. An override of the three tables calls that of its base class too.
class Object : public std::enable_shared_from_this<Object> {
public:
    using Self = Object;
    using Super = void;
    static constexpr std::string_view TypeName = "Object";

    Object() = default;
    /// A copy is a new object: references to the original do not follow it.
    Object(const Object&) : std::enable_shared_from_this<Object>() {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    /// The nearest class that says `ENGINE_TYPE`.
    virtual const TypeInfo& GetType() const;

    /// Lists the members that are stored, or set from an asset: own ones first, then the base's.
    virtual void Describe(Fields&) {}
    /// Runs after those members were read from an asset file that holds this object; not after stored data.
    virtual void OnReadFromAsset() {}
    /// Lists the members that the container fills.
    virtual void Inject(Injector&) {}
    /// Runs after every injection of the members, before the handlers are registered.
    virtual void OnInjected() {}
    /// Lists the handlers of bus events: the base's first, then own ones.
    virtual void Subscribe(Handlers&) {}

    /// True for what a scene or the asset catalogue owns. Other objects end with the container that injected them.
    virtual bool HasOwnLifetime() const { return false; }

    /// A destroyed object may still be held by a `shared_ptr`, but every `Ref` to it tests false.
    bool IsDestroyed() const { return _destroyed; }

    /// From now on the object's tasks that are suspended at a frame's end are ended as cancelled.
    void Retire();
    /// Takes that back, for an object that outlived one container and is injected by another.
    void Reinstate() { _retired = _destroyed; }
    bool IsRetired() const { return _retired; }
    /// Grows whenever an object retires, so that the tasks are searched only then.
    static std::uint64_t RetirementCount();

protected:
    /// Retires the object and cuts every `Ref` to it.
    void MarkDestroyed();

private:
    friend class Detail::LifeToken;

    mutable Detail::LifeToken _life;
    bool _destroyed = false;
    bool _retired = false;
};

/// The object behind a pointer to any of its bases, interfaces included.
template <class T>
Object* AsObject(T* pointer) {
    if constexpr (std::is_convertible_v<T*, const Object*>) {
        return const_cast<Object*>(static_cast<const Object*>(pointer));
    } else {
        return const_cast<Object*>(dynamic_cast<const Object*>(pointer));
    }
}

/// Whether the object is of the class, of one derived from it, or implements the interface.
template <class T>
bool Is(const Object& object) {
    return dynamic_cast<const T*>(&object) != nullptr;
}

/// An owning pointer to an object that a `shared_ptr` already holds: `Share(this)`.
template <class T>
std::shared_ptr<T> Share(T* pointer) {
    return pointer ? std::shared_ptr<T>(Require(AsObject(pointer)).shared_from_this(), pointer) : nullptr;
}

/// A checked reference that does not own. It tests false once its target is destroyed, and using it then throws.
/// `T` is a class of `Object`, or an interface that one implements.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <std::derived_from<T> U>
    Ref(U* pointer) : _pointer(pointer), _life(AsObject(pointer)) {}

    template <std::derived_from<T> U>
    Ref(U& target) : Ref(&target) {}

    template <std::derived_from<T> U>
    Ref(const std::shared_ptr<U>& pointer) : Ref(pointer.get()) {}

    template <class U>
        requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
    Ref(const Ref<U>& other) : _pointer(other.Get()), _life(other._life) {}

    explicit operator bool() const { return _life.Target() != nullptr; }

    /// Null when the target is absent or destroyed.
    T* Get() const { return *this ? _pointer : nullptr; }
    T& operator*() const { return Require(Get()); }
    T* operator->() const { return &**this; }

    /// Keeps the target in memory across a call that may drop its last owner. Null when it is gone.
    std::shared_ptr<T> Lock() const {
        const std::shared_ptr<Object> owner = *this ? _life.Target()->weak_from_this().lock() : nullptr;
        return owner ? std::shared_ptr<T>(owner, _pointer) : nullptr;
    }

    /// Empty when the target is no `U`.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(_life.Target());
    }

    /// By identity, which a destroyed target keeps; so references can be keys.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return Identity() == other.Identity();
    }
    template <class U>
    bool operator==(U* pointer) const {
        return _life.Target() == AsObject(pointer);
    }
    template <class U>
    bool operator==(const std::shared_ptr<U>& pointer) const {
        return *this == pointer.get();
    }
    bool operator==(std::nullptr_t) const { return !*this; }

    const void* Identity() const { return _life.Identity(); }

private:
    template <class>
    friend class Ref;

    T* _pointer = nullptr;
    Detail::LifeToken _life;
};

template <class T>
Ref(T*) -> Ref<T>;
template <class T>
Ref(std::shared_ptr<T>) -> Ref<T>;

namespace Detail {

template <class T, class Method, class... Args>
void CallOn(T& object, Method& method, Args&&... args) {
    if constexpr (!std::is_member_function_pointer_v<Method>) {
        static_cast<void>(method(std::forward<Args>(args)...));
    } else if constexpr (std::is_invocable_v<Method, T&, Args...>) {
        static_cast<void>((object.*method)(std::forward<Args>(args)...));
    } else {
        static_cast<void>((object.*method)());
    }
}

} // namespace Detail

/// A callback that does nothing once `object` is gone. `method` is a member function of it, or a lambda that takes
/// just the callback's arguments and may capture `this`. A result is dropped.
template <class T, class Method>
auto Weakly(T* object, Method method) {
    return [target = Ref<T>(object), method = std::move(method)]<class... Args>(Args&&... args) mutable {
        if (const std::shared_ptr<T> alive = target.Lock()) {
            Detail::CallOn(*alive, method, std::forward<Args>(args)...);
        }
    };
}

} // namespace Engine

template <class T>
struct std::hash<Engine::Ref<T>> {
    std::size_t operator()(const Engine::Ref<T>& ref) const { return std::hash<const void*>()(ref.Identity()); }
};
