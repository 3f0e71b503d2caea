#pragma once

#include "engine/scene/Entity.h"

namespace Engine {

/// Up to four numbers of one live object. Once that object is gone, reading gives zeros and writing does nothing.
struct AnimatedValue {
    std::function<Vec4()> Get;
    std::function<void(Vec4)> Set;
};

/// What a clip's tracks can name:
///
/// | property   | value                                                                  |
/// |------------|------------------------------------------------------------------------|
/// | `position` | the local position                                                     |
/// | `anchored` | a rectangle's anchored position                                        |
/// | `size`     | a rectangle's size delta                                               |
/// | `rotation` | degrees, counter-clockwise                                             |
/// | `scale`    | the local scale                                                        |
/// | `active`   | whether the object is active                                           |
/// | `alpha`    | of the object's canvas group, or else of its image, label or sprite    |
/// | `color`    | of its image, label or sprite                                          |
/// | `fill`     | of its image                                                           |
///
/// A module adds properties of its own components from its installer.
class AnimatedProperties {
public:
    using Binder = std::function<std::optional<AnimatedValue>(Entity&)>;

    /// `get` and `set` are members of `C`, or take one first. The value is a float, a vector or a colour. Of the
    /// components that share a property's name, the one added first wins.
    template <class C, class Getter, class Setter>
    static void Add(std::string name, Getter get, Setter set) {
        AddBinder(std::move(name), [=](Entity& entity) { return Of(Ref<C>(entity.GetComponent<C>()), get, set); });
    }

    /// `color` and `alpha`, for a component with `GetColor` and `SetColor`.
    template <class C>
    static void AddColor() {
        Add<C>("color", &C::GetColor, &C::SetColor);
        Add<C>(
            "alpha", [](C& tinted) { return tinted.GetColor().a; },
            [](C& tinted, float alpha) { tinted.SetColor(tinted.GetColor().WithAlpha(alpha)); });
    }

    static void AddBinder(std::string name, Binder binder);

    /// None when `entity` has no such property.
    static std::optional<AnimatedValue> Bind(Entity& entity, const std::string& name);

    template <class T, class Getter, class Setter>
    static std::optional<AnimatedValue> Of(Ref<T> object, Getter get, Setter set) {
        using Value = std::remove_cvref_t<std::invoke_result_t<Getter, T&>>;
        if (!object) {
            return std::nullopt;
        }
        return AnimatedValue{[=] { return object ? Widen(std::invoke(get, *object)) : Vec4(); },
                             [=](Vec4 numbers) {
                                 if (object) {
                                     std::invoke(set, *object, Narrow<Value>(numbers));
                                 }
                             }};
    }

private:
    static Vec4 Widen(float value) { return {value, 0, 0, 0}; }
    static Vec4 Widen(Vec2 value) { return {value, 0, 0}; }
    static Vec4 Widen(Vec3 value) { return {value, 0}; }
    static Vec4 Widen(Color value) { return {value.r, value.g, value.b, value.a}; }

    template <class Value>
    static Value Narrow(Vec4 numbers) {
        if constexpr (std::is_same_v<Value, float>) {
            return numbers.x;
        } else if constexpr (std::is_same_v<Value, Color>) {
            return {numbers.r, numbers.g, numbers.b, numbers.a};
        } else {
            return Value(numbers);
        }
    }
};

} // namespace Engine
