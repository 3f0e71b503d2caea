#pragma once

#include "foundation/Core.Common/Common.h"

#include <any>

namespace Core::UI {

/// The model of one list item, of any type. An object keeps its class, so a view can take it as any class or interface
/// that it has.
class ListModel {
public:
    template <class T>
    explicit ListModel(T value) : _value(std::move(value)) {}
    template <class T>
    explicit ListModel(std::shared_ptr<T> pointer)
        : _value(pointer), _object(ObjectOf(pointer.get())), _isNull(!pointer) {}
    template <class T>
    explicit ListModel(Ref<T> reference) : _object(AsObject(reference.Get())), _isNull(!reference) {}

    bool IsNull() const { return _isNull; }

    /// A null model gives a default value. One of another type is an `ArgumentError`.
    template <class T>
    T As() const {
        if (const T* same = std::any_cast<T>(&_value)) {
            return *same;
        }
        T converted{};
        if (!_isNull && !Convert(converted)) {
            throw ArgumentError("The list's model is not a {}.", LabelOf<T>());
        }
        return converted;
    }

private:
    template <class T>
    static Object* ObjectOf(T* pointer) {
        if constexpr (std::is_polymorphic_v<T>) {
            return AsObject(pointer);
        } else {
            return nullptr;
        }
    }

    template <class T>
    bool Convert(T&) const {
        return false;
    }
    template <class T>
    bool Convert(std::shared_ptr<T>& pointer) const {
        pointer = std::dynamic_pointer_cast<T>(_object.Lock());
        return pointer != nullptr;
    }
    template <class T>
    bool Convert(Ref<T>& reference) const {
        reference = _object.As<T>();
        return static_cast<bool>(reference);
    }

    std::any _value;
    Ref<Object> _object;
    bool _isNull = false;
};

} // namespace Core::UI
