#pragma once

// Most stored collections need no converter. An `OrderedMap` with text, integer or reference keys, and an `OrderedSet`,
// take `.Replace()`; polymorphic members, lists and dictionaries take `.Polymorphic()`. These are the rest.

#include "engine/core/Log.h"
#include "foundation/Core.Json/Json.h"

namespace Core {

/// A record that carries its own key in a dictionary.
class IMappedListEntry {
public:
    virtual ~IMappedListEntry() = default;
    virtual std::string Key() const = 0;
};

/// Stores a dictionary of records as the plain array of its values.
struct JsonConverterMappedList {
    template <class T>
    using Map = OrderedMap<std::string, std::shared_ptr<T>>;

    template <class T>
    static void Read(Map<T>& map, const JsonReader& in, FieldOptions) {
        map.clear();
        in.ForEachElement([&](const JsonReader& element) {
            const auto entry = ReadValue<std::shared_ptr<T>>(element);
            if (entry && !map.TryAdd(entry->Key(), entry)) {
                element.Fail("The key '" + entry->Key() + "' is repeated");
            }
        });
    }

    template <class T>
    static void Write(const Map<T>& map, JsonWriter& out, FieldOptions) {
        out.BeginArray();
        for (const auto& [key, entry] : map) {
            WriteValue(entry, out);
        }
        out.EndArray();
    }

    template <class T>
    static void Copy(const Map<T>& from, Map<T>& to, Cloner& cloner) {
        Codec<Map<T>>::Copy(from, to, cloner);
    }
};

/// Keys by name. One that the enumeration lacks is logged and skipped.
struct JsonConverterEnumDictionary {
    template <class E, class T>
    static void Read(OrderedMap<E, T>& map, const JsonReader& in, FieldOptions) {
        map.clear();
        in.ForEachMember([&](std::string_view name, const JsonReader& member) {
            if (const auto key = ParseEnum<E>(name, true)) {
                map.Set(*key, ReadValue<T>(member));
            } else {
                Log::Error("[JsonConverterEnumDictionary] Unable to parse enum value {} of type {}", name,
                           LabelOf<E>());
            }
        });
    }

    template <class E, class T>
    static void Write(const OrderedMap<E, T>& map, JsonWriter& out, FieldOptions) {
        WriteValue(map, out);
    }
};

/// Polymorphic values under decimal keys. A key that is no number is skipped.
struct JsonConverterPolymorphicIntDictionary {
    template <class T>
    using Map = OrderedMap<int, std::shared_ptr<T>>;

    template <class T>
    static void Read(Map<T>& map, const JsonReader& in, FieldOptions) {
        map.clear();
        for (const auto& [name, value] :
             ReadValue<OrderedMap<std::string, std::shared_ptr<T>>>(in, {.Polymorphic = true})) {
            if (const auto key = ParseEnum({}, name, false)) {
                map.Set(int(*key), value);
            }
        }
    }

    template <class T>
    static void Write(const Map<T>& map, JsonWriter& out, FieldOptions) {
        WriteValue(map, out, {.Polymorphic = true});
    }
};

} // namespace Core
