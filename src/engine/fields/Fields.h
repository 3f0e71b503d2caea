#pragma once

#include "engine/core/Object.h"
#include "engine/json/JsonReader.h"
#include "engine/json/JsonWriter.h"

#include <unordered_map>
#include <vector>

namespace Engine {

struct FieldOptions {
    /// Objects in it are written with "__type", and on reading those of an unknown class are dropped from collections.
    bool Polymorphic = false;
    /// A stored collection replaces the elements that the constructor put there, instead of joining them.
    bool Replace = false;
};

class Fields;

/// Knows which originals have a copy, so that references among the copied objects lead to the copies.
class Cloner {
public:
    void Map(const Object& original, Object& copy) { _copies.Set(&original, &copy); }
    /// The copy, or else the original itself.
    Object* Remap(Object* original) const;

    /// A new object of the same class.
    static std::shared_ptr<Object> BlankOf(const Object& original);
    void CopyFields(const Object& original, Object& copy);
    /// The fields of a described value that lives inside its owner, such as a struct member.
    template <class T>
    void CopyMembers(const T& from, T& to) {
        CopyDescribed({&from, &to, &from, &to, sizeof(T)}, [](const void* value, Fields& table) {
            const_cast<T*>(static_cast<const T*>(value))->Describe(table);
        });
    }
    /// A deep copy, except of assets and scene objects, which are shared.
    std::shared_ptr<Object> Clone(const std::shared_ptr<Object>& original);

private:
    using Describer = void (*)(const void* value, Fields& table);

    /// The two values, and the bytes of the whole objects that hold them: a field of the original that lies in those
    /// bytes has its twin at the same distance in the copy's.
    struct Pair {
        const void* from;
        void* to;
        const void* fromStart;
        void* toStart;
        std::size_t size;
    };

    void CopyDescribed(const Pair& pair, Describer describe);

    /// From originals to copies, by open addressing: nothing is allocated for each object, and mapping and looking up
    /// may alternate at no extra cost.
    class CopyMap {
    public:
        /// A later copy of the same original replaces the earlier.
        void Set(const Object* original, Object* copy);
        /// Null when it has none.
        Object* Find(const Object* original) const;

    private:
        /// Where the original is, or else the free slot where it would go.
        std::size_t SlotOf(const Object* original) const;

        std::vector<std::pair<const Object*, Object*>> _slots;
        std::size_t _count = 0;
        int _shift = 64;
    };

    CopyMap _copies;
};

/// How values of `T` are read and written. A specialisation, or a converter given to one field, has:
///
///     static void Read(T& value, const JsonReader& in, FieldOptions options);
///     static void Write(const T& value, JsonWriter& out, FieldOptions options);   // unless only assets hold it
///     static bool IsNull(const T& value);                                         // if it can be absent
///     static void Copy(const T& from, T& to, Cloner& cloner);                     // if assignment will not do
template <class T>
struct Codec;

namespace Detail {

[[noreturn]] void ThrowNotStorable(std::string_view type);

/// Gives a codec the operations that it leaves out.
template <class T, class Converter = Codec<T>>
struct FullCodec {
    static void Read(T& value, const JsonReader& in, FieldOptions options) { Converter::Read(value, in, options); }

    static void Write(const T& value, JsonWriter& out, FieldOptions options) {
        if (IsNull(value)) {
            out.Null();
        } else if constexpr (requires { Converter::Write(value, out, options); }) {
            Converter::Write(value, out, options);
        } else {
            ThrowNotStorable(LabelOf<T>());
        }
    }

    static bool IsNull(const T& value) {
        if constexpr (requires { Converter::IsNull(value); }) {
            return Converter::IsNull(value);
        } else {
            return false;
        }
    }

    static void Copy(const T& from, T& to, Cloner& cloner) {
        if constexpr (requires { Converter::Copy(from, to, cloner); }) {
            Converter::Copy(from, to, cloner);
        } else {
            to = from;
        }
    }
};

struct ErasedCodec {
    void (*read)(void*, const JsonReader&, FieldOptions);
    void (*write)(const void*, JsonWriter&, FieldOptions);
    bool (*isNull)(const void*);
    void (*copy)(const void*, void*, Cloner&);
};

template <class T, class Converter, class Full = FullCodec<T, Converter>>
inline constexpr ErasedCodec Erased = {
    [](void* value, const JsonReader& in, FieldOptions options) { Full::Read(*static_cast<T*>(value), in, options); },
    [](const void* value, JsonWriter& out, FieldOptions options) {
        Full::Write(*static_cast<const T*>(value), out, options);
    },
    [](const void* value) { return Full::IsNull(*static_cast<const T*>(value)); },
    [](const void* from, void* to, Cloner& cloner) {
        Full::Copy(*static_cast<const T*>(from), *static_cast<T*>(to), cloner);
    },
};

} // namespace Detail

/// One line of a field table.
class Field {
public:
    Field& Polymorphic() { return Set(_options.Polymorphic).Replace(); }
    Field& Replace() { return Set(_options.Replace); }
    /// Set from assets, but absent from stored and remote data.
    Field& AssetOnly() { return Set(_assetOnly); }
    /// Keys are written in ascending order of this number, which is -1 by default.
    Field& Order(int order) {
        _order = order;
        return *this;
    }

private:
    friend class Fields;

    Field& Set(bool& flag) {
        flag = true;
        return *this;
    }

    std::string_view _key;
    void* _value = nullptr;
    const Detail::ErasedCodec* _codec = nullptr;
    std::shared_ptr<void> _computed;
    FieldOptions _options;
    int _order = -1;
    bool _assetOnly = false;
};

/// The field table of one object, which serves saves, settings, templates and cloning alike:
///
///     void Describe(Fields& field) override {
///         field("Amount", _amount);
///         field("Requirements", _requirements).Polymorphic();
///         Super::Describe(field);
///     }
///
/// A plain struct has the same function, without `override`. Codecs.h says which member types are known.
class Fields {
public:
    template <class T>
    static Fields Of(const T& object) {
        Fields fields;
        const_cast<T&>(object).Describe(fields);
        return fields;
    }

    template <class T>
    Field& operator()(std::string_view key, T& member) {
        return Add(key, &member, Detail::Erased<T, Codec<T>>);
    }

    /// With a converter in place of the type's own codec: `field.With<JsonConverterHashSet>("Seen", _seen)`.
    template <class Converter, class T>
    Field& With(std::string_view key, T& member) {
        return Add(key, &member, Detail::Erased<T, Converter>).Replace();
    }

    /// A key that is written and never read.
    template <class T>
    Field& Computed(std::string_view key, T value) {
        auto held = std::make_shared<T>(std::move(value));
        Field& field = Add(key, held.get(), Detail::Erased<T, Codec<T>>);
        field._computed = std::move(held);
        return field;
    }

    /// In stored data an unknown key is skipped, case is ignored when nothing matches exactly, and a null leaves the
    /// member as it is. In an asset an unknown key is an error.
    void Read(const JsonReader& in) const;
    /// The members alone, into an object that the caller has begun.
    void Write(JsonWriter& out);
    void CopyTo(const Fields& target, Cloner& cloner) const;

private:
    friend class Cloner;

    /// Whether every field lies in the `size` bytes from `start`.
    bool Within(const void* start, std::size_t size) const;
    /// Copies each field to the place `distance` bytes from it.
    void CopyShifted(std::ptrdiff_t distance, Cloner& cloner) const;

    Field& Add(std::string_view key, void* value, const Detail::ErasedCodec& codec);
    const Field* Find(std::string_view key, bool inAsset) const;

    std::vector<Field> _fields;
};

} // namespace Engine

#include "engine/fields/Codecs.h" // IWYU pragma: export
