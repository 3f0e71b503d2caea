#pragma once

#include "foundation/Core.Common/Collections/EntryList.h"

namespace Core {

/// A dictionary whose entries can be read by position, and sorted.
template <class Key, class T>
class IndexedDictionary : public EntryList<Key, T> {
    using Base = EntryList<Key, T>;

public:
    using Base::Add;
    using Base::Base;
    using Base::Remove;
    using typename Base::Entry;

    /// Throws when the key is absent.
    const T& operator[](const Key& key) const { return Require(this->TryGetValue(key)); }
    const Entry& Get(int index) const { return At(this->_entries, index); }

    std::vector<T> Values() const {
        std::vector<T> values;
        std::ranges::transform(this->_entries, std::back_inserter(values), &Entry::second);
        return values;
    }

    /// Replaces the value of a key that is there already.
    void Add(const Entry& entry) { this->Set(entry.first, entry.second); }

    /// Only if the key holds that very value.
    bool Remove(const Entry& entry) {
        const T* value = this->TryGetValue(entry.first);
        return value && *value == entry.second && Remove(entry.first);
    }

    template <class Less>
    void Sort(Less less) {
        std::ranges::stable_sort(this->_entries, less);
        this->Reindex(0);
    }
};

} // namespace Core
