#pragma once

// The member types that a field table knows, and how an asset file spells them:
//
//   bool, integers, float, double, string, optional, JsonValue
//   enumerations          by name in assets; stored by number, or by name if `StoredByName(Kind)` is declared
//   Vec2, Vec3, Vec4      [x, y, ...], or one number for all
//   Color, Rect           "#RRGGBB" or "#RRGGBBAA"; [x, y, width, height]
//   vector, array, OrderedSet, OrderedMap
//   a struct with `Describe`
//   shared_ptr<T>         an asset's address, or the object itself, with "__type" if it is of a derived class
//   Ref<T>                the path of an entity in the same template (see Template.h)
//   const TypeInfo*       a registered class's name

#include "engine/core/Enums.h"
#include "engine/core/Math.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/OrderedSet.h"
#include "engine/fields/Fields.h"

namespace Engine {

namespace Detail {

/// What is known of the class or interface that a member is declared with.
struct DeclaredType {
    std::string_view label;
    const TypeInfo* info; // Null for an interface.
    AssetContext::Test accepts;
};

template <class T>
DeclaredType Declared() {
    return {LabelOf<T>(), TypeIfNamed<T>(), &Is<T>};
}

std::shared_ptr<Object> ReadObject(const JsonReader& in, const DeclaredType& declared, FieldOptions options,
                                   std::shared_ptr<Object> existing);
void WriteObject(const Object& object, JsonWriter& out, const TypeInfo* declared, FieldOptions options);
Object* ReadReference(const JsonReader& in, const DeclaredType& declared);
/// Whether an element of a stored polymorphic collection is of no known class.
bool IsDropped(const JsonReader& element, FieldOptions options);

void ReadFloats(const JsonReader& in, float* values, std::size_t count);
std::optional<std::int64_t> ReadEnum(const JsonReader& in, EnumTable names, bool storedByName);
std::int64_t ReadIntegerKey(std::string_view key, const JsonReader& place, EnumTable names);

template <class T>
T ReadNew(const JsonReader& in, FieldOptions options) {
    T value{};
    FullCodec<T>::Read(value, in, options);
    return value;
}

template <class T>
T CopyOf(const T& original, Cloner& cloner) {
    T copy{};
    FullCodec<T>::Copy(original, copy, cloner);
    return copy;
}

template <class Range>
void WriteArray(const Range& range, JsonWriter& out, FieldOptions options) {
    out.BeginArray();
    for (const auto& element : range) {
        FullCodec<typename Range::value_type>::Write(element, out, options);
    }
    out.EndArray();
}

template <class Collection>
void ClearIfReplaced(Collection& collection, const JsonReader& in, FieldOptions options) {
    if (options.Replace || in.Assets()) {
        collection.clear();
    }
}

} // namespace Detail

template <>
struct Codec<bool> {
    static void Read(bool& value, const JsonReader& in, FieldOptions) { value = in.Bool(); }
    static void Write(bool value, JsonWriter& out, FieldOptions) { out.Bool(value); }
};

template <std::integral T>
struct Codec<T> {
    static void Read(T& value, const JsonReader& in, FieldOptions) {
        constexpr auto max = std::min<std::uint64_t>(std::numeric_limits<T>::max(), INT64_MAX);
        value = static_cast<T>(in.Integer(std::numeric_limits<T>::min(), max));
    }
    static void Write(T value, JsonWriter& out, FieldOptions) { out.Integer(static_cast<std::int64_t>(value)); }
};

template <std::floating_point T>
struct Codec<T> {
    static void Read(T& value, const JsonReader& in, FieldOptions) { value = static_cast<T>(in.Number()); }
    static void Write(T value, JsonWriter& out, FieldOptions) { out.Number(value); }
};

template <>
struct Codec<std::string> {
    static void Read(std::string& value, const JsonReader& in, FieldOptions) { value = in.String(); }
    static void Write(const std::string& value, JsonWriter& out, FieldOptions) { out.String(value); }
};

template <>
struct Codec<JsonValue> {
    static void Read(JsonValue& value, const JsonReader& in, FieldOptions) { value = in.Copy(); }
    static void Write(const JsonValue& value, JsonWriter& out, FieldOptions) { out.Tree(value.Tree()); }
    static bool IsNull(const JsonValue& value) { return value.IsNull(); }
};

template <class E>
    requires std::is_enum_v<E>
struct Codec<E> {
    static constexpr bool ByName = requires { StoredByName(E()); };

    static void Read(E& value, const JsonReader& in, FieldOptions) {
        if (const auto number = Detail::ReadEnum(in, EnumTableOf<E>(), ByName)) {
            value = static_cast<E>(*number);
        }
    }
    static void Write(E value, JsonWriter& out, FieldOptions) {
        const auto number = static_cast<std::int64_t>(value);
        ByName ? out.String(EnumName(EnumTableOf<E>(), number)) : out.Integer(number);
    }
};

template <glm::length_t N, class T>
struct Codec<glm::vec<N, T>> {
    static void Read(glm::vec<N, T>& value, const JsonReader& in, FieldOptions) {
        std::array<float, N> floats{};
        floats.back() = float(value[N - 1]); // A depth that is left out stays as it is.
        Detail::ReadFloats(in, floats.data(), N);
        for (glm::length_t i = 0; i < N; ++i) {
            value[i] = std::is_integral_v<T> ? T(Truncate(floats[i])) : T(floats[i]);
        }
    }
};

template <>
struct Codec<Color> {
    static void Read(Color& value, const JsonReader& in, FieldOptions);
};

template <>
struct Codec<Rect> {
    static void Read(Rect& value, const JsonReader& in, FieldOptions);
};

template <>
struct Codec<const TypeInfo*> {
    static void Read(const TypeInfo*& value, const JsonReader& in, FieldOptions);
};

template <class T>
    requires requires(T& value, Fields& fields) { value.Describe(fields); }
struct Codec<T> {
    static void Read(T& value, const JsonReader& in, FieldOptions) { Fields::Of(value).Read(in); }
    static void Write(const T& value, JsonWriter& out, FieldOptions) {
        out.BeginObject();
        Fields::Of(value).Write(out);
        out.EndObject();
    }
    static void Copy(const T& from, T& to, Cloner& cloner) { cloner.CopyMembers(from, to); }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(std::optional<T>& value, const JsonReader& in, FieldOptions options) {
        value = in.IsNull() ? std::nullopt : std::optional(Detail::ReadNew<T>(in, options));
    }
    static void Write(const std::optional<T>& value, JsonWriter& out, FieldOptions options) {
        Detail::FullCodec<T>::Write(*value, out, options);
    }
    static bool IsNull(const std::optional<T>& value) { return !value; }
    static void Copy(const std::optional<T>& from, std::optional<T>& to, Cloner& cloner) {
        to = from ? std::optional(Detail::CopyOf(*from, cloner)) : std::nullopt;
    }
};

template <class T>
struct Codec<std::shared_ptr<T>> {
    using Class = std::remove_const_t<T>;

    static void Read(std::shared_ptr<T>& value, const JsonReader& in, FieldOptions options) {
        value = std::dynamic_pointer_cast<T>(Detail::ReadObject(in, Detail::Declared<Class>(), options, Owner(value)));
    }
    static void Write(const std::shared_ptr<T>& value, JsonWriter& out, FieldOptions options) {
        Detail::WriteObject(Require(AsObject(value.get())), out, Detail::Declared<Class>().info, options);
    }
    static bool IsNull(const std::shared_ptr<T>& value) { return !value; }
    static void Copy(const std::shared_ptr<T>& from, std::shared_ptr<T>& to, Cloner& cloner) {
        to = std::dynamic_pointer_cast<T>(cloner.Clone(Owner(from)));
    }

private:
    static std::shared_ptr<Object> Owner(const std::shared_ptr<T>& value) { return Share(AsObject(value.get())); }
};

template <class T>
struct Codec<Ref<T>> {
    static void Read(Ref<T>& value, const JsonReader& in, FieldOptions) {
        value = dynamic_cast<T*>(Detail::ReadReference(in, Detail::Declared<T>()));
    }
    static bool IsNull(const Ref<T>& value) { return !value; }
    static void Copy(const Ref<T>& from, Ref<T>& to, Cloner& cloner) {
        to = dynamic_cast<T*>(cloner.Remap(AsObject(from.Get())));
    }
};

template <class T>
struct Codec<std::vector<T>> {
    static void Read(std::vector<T>& value, const JsonReader& in, FieldOptions options) {
        Detail::ClearIfReplaced(value, in, options);
        in.ForEachElement([&](const JsonReader& element) {
            if (!Detail::IsDropped(element, options)) {
                value.push_back(Detail::ReadNew<T>(element, options));
            }
        });
    }
    static void Write(const std::vector<T>& value, JsonWriter& out, FieldOptions options) {
        Detail::WriteArray(value, out, options);
    }
    static void Copy(const std::vector<T>& from, std::vector<T>& to, Cloner& cloner) {
        to.clear();
        for (const T& element : from) {
            to.push_back(Detail::CopyOf(element, cloner));
        }
    }
};

template <class T, std::size_t N>
struct Codec<std::array<T, N>> {
    static void Read(std::array<T, N>& value, const JsonReader& in, FieldOptions options) {
        if (in.Size() != N) {
            in.Fail("Expected " + std::to_string(N) + " elements");
        }
        for (std::size_t i = 0; i < N; ++i) {
            Detail::FullCodec<T>::Read(value[i], in[i], options);
        }
    }
    static void Write(const std::array<T, N>& value, JsonWriter& out, FieldOptions options) {
        Detail::WriteArray(value, out, options);
    }
    static void Copy(const std::array<T, N>& from, std::array<T, N>& to, Cloner& cloner) {
        for (std::size_t i = 0; i < N; ++i) {
            Detail::FullCodec<T>::Copy(from[i], to[i], cloner);
        }
    }
};

template <class T>
struct Codec<OrderedSet<T>> {
    static void Read(OrderedSet<T>& value, const JsonReader& in, FieldOptions options) {
        Detail::ClearIfReplaced(value, in, options);
        in.ForEachElement([&](const JsonReader& element) {
            if (!element.IsNull()) {
                value.insert(Detail::ReadNew<T>(element, options));
            }
        });
    }
    static void Write(const OrderedSet<T>& value, JsonWriter& out, FieldOptions options) {
        Detail::WriteArray(value, out, options);
    }
};

/// Keys are texts, integers, enumerations (by name), or of a class that is made from a text and has `ToString`.
template <class Key, class T>
struct Codec<OrderedMap<Key, T>> {
    using Map = OrderedMap<Key, T>;

    static void Read(Map& value, const JsonReader& in, FieldOptions options) {
        Detail::ClearIfReplaced(value, in, options);
        in.ForEachMember([&](std::string_view key, const JsonReader& member) {
            if (!Detail::IsDropped(member, options)) {
                value.Set(ReadKey(key, member), member.IsNull() ? T{} : Detail::ReadNew<T>(member, options));
            }
        });
    }
    static void Write(const Map& value, JsonWriter& out, FieldOptions options) {
        out.BeginObject();
        for (const auto& [key, element] : value) {
            Detail::FullCodec<T>::Write(element, out.Key(KeyText(key)), options);
        }
        out.EndObject();
    }
    static void Copy(const Map& from, Map& to, Cloner& cloner) {
        to.clear();
        for (const auto& [key, element] : from) {
            to.Set(key, Detail::CopyOf(element, cloner));
        }
    }

private:
    static Key ReadKey(std::string_view key, const JsonReader& place) {
        if constexpr (std::is_enum_v<Key> || std::is_integral_v<Key>) {
            return static_cast<Key>(Detail::ReadIntegerKey(key, place, EnumTableOf<Key>()));
        } else {
            return Key(std::string(key));
        }
    }

    static decltype(auto) KeyText(const Key& key) {
        if constexpr (std::is_enum_v<Key> || std::is_integral_v<Key>) {
            return EnumName(EnumTableOf<Key>(), static_cast<std::int64_t>(key));
        } else if constexpr (std::is_same_v<Key, std::string>) {
            return key;
        } else {
            return key.ToString();
        }
    }
};

/// Reads a value of any known type. For the root of a text, or inside a codec of one's own.
template <class T>
T ReadValue(const JsonReader& in, FieldOptions options = {}) {
    return Detail::ReadNew<T>(in, options);
}

/// What a damaged tree still holds, for stored data: each member or element that cannot be read is left out, and its
/// complaint added to `losses`. Throws when even that leaves nothing that can be read.
template <class T>
T SalvageValue(JsonValue tree, std::vector<std::string>& losses) {
    // Each try reads the whole tree again, so a tree that is damaged all over is given up on.
    constexpr std::size_t MostLosses = 100;
    for (;;) {
        try {
            return ReadValue<T>(JsonReader(tree));
        } catch (const JsonException& error) {
            std::optional<JsonValue> rest = losses.size() < MostLosses ? tree.Without(error.Path) : std::nullopt;
            if (!rest) {
                throw;
            }
            losses.emplace_back(error.what());
            tree = std::move(*rest);
        }
    }
}

template <class T>
void WriteValue(const T& value, JsonWriter& out, FieldOptions options = {}) {
    Detail::FullCodec<T>::Write(value, out, options);
}

/// A deep copy, made through the field tables.
template <class T>
T CloneValue(const T& value) {
    Cloner cloner;
    return Detail::CopyOf(value, cloner);
}

} // namespace Engine
