#pragma once

#include "foundation/Core.Common/Collections/EntryList.h"
#include "foundation/Core.Common/Value.h"

namespace Core {

/// A dictionary whose order is part of what it says, with positions and chained merging.
template <class Key, class T>
class OrderedDictionary : public EntryList<Key, T> {
    using Base = EntryList<Key, T>;

public:
    using Base::Base;
    using Base::Insert;
    using Base::Remove;
    using Base::RemoveAt;
    using Base::SetAt;

    /// The empty value when the key is absent.
    T operator[](const Key& key) const {
        const T* value = this->TryGetValue(key);
        return value ? *value : T();
    }
    const T& ValueAt(int index) const { return At(this->_entries, index).second; }

    /// Without the empty ones.
    std::vector<T> Values() const {
        std::vector<T> values;
        for (const auto& [key, value] : this->_entries) {
            if (!IsAbsent(value)) {
                values.push_back(value);
            }
        }
        return values;
    }

    /// Whatever value the key holds.
    bool Remove(const typename Base::Entry& entry) { return Remove(entry.first); }

    OrderedDictionary& Merge(const Key& key, T value, bool ignoreNulls = false) {
        if (!ignoreNulls || !IsAbsent(value)) {
            this->Set(key, std::move(value));
        }
        return *this;
    }

    /// From any sequence of pairs.
    template <std::ranges::range Pairs>
        requires requires(std::ranges::range_value_t<Pairs> pair) { pair.second; }
    OrderedDictionary& Merge(const Pairs& pairs, bool ignoreNulls = false) {
        for (const auto& [key, value] : pairs) {
            Merge(key, T(value), ignoreNulls);
        }
        return *this;
    }

    /// Drops the entries whose value is empty.
    OrderedDictionary& Cleanup() {
        for (int index = this->Count() - 1; index >= 0; --index) {
            if (IsAbsent(ValueAt(index))) {
                RemoveAt(index);
            }
        }
        return *this;
    }
};

/// Named values in order, such as the parameters of an analytics event.
using Properties = OrderedDictionary<std::string, Value>;

} // namespace Core

template <class T>
struct Engine::Codec<Core::OrderedDictionary<std::string, T>> {
    using Dictionary = Core::OrderedDictionary<std::string, T>;

    static void Read(Dictionary& dictionary, const JsonReader& in, FieldOptions options) {
        dictionary.Merge(ReadValue<OrderedMap<std::string, T>>(in, options));
    }
    static void Write(const Dictionary& dictionary, JsonWriter& out, FieldOptions options) {
        OrderedMap<std::string, T> map;
        map.SetAll(dictionary);
        WriteValue(map, out, options);
    }
};
