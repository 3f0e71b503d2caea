/*
 * Provides an insertion-ordered dictionary as a base for others, and a test for null-like values.
 * Entries live in a vector that fixes their order, while a hash map gives each key's position in
 * it. Every edit ends by raising a version number, directly or through `Reindex`, and iterators
 * compare that number with the one they started from. Derived classes get the positional edits
 * `SetAt`, `Insert` and `RemoveAt`, on which the public ones are built.
 */
#pragma once

#include "foundation/Core.Common/Common.h"

namespace Core {

/// Whether a value counts as null: an empty pointer or optional, or a `Value` that holds nothing.
template <class T>
bool IsAbsent(const T& value) {
    if constexpr (requires { value.IsNull(); }) {
        return value.IsNull();
    } else if constexpr (std::is_class_v<T> || std::is_pointer_v<T>) {
        // Numbers, enums and `bool` never get here, so 0 and `false` count as present. So does an
        // empty `std::string`, which has no `!` operator.
        if constexpr (requires { !value; }) {
            return !value;
        }
    }
    return false;
}

/// What the two ordered dictionaries share: entries by position, and an index of their keys. Changing one while it
/// is being walked makes the walk's next step throw.
template <class Key, class T>
class EntryList {
public:
    using Entry = std::pair<Key, T>;

    class Iterator {
    public:
        using value_type = Entry;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        Iterator(const EntryList& list, std::size_t position)
            : _list(&list), _position(position), _version(list._version) {}

        const Entry& operator*() const { return _list->_entries.at(_position); }
        const Entry* operator->() const { return &**this; }
        Iterator& operator++() {
            // Runs before the comparison with `end()`, so even a change made while standing on the
            // last entry throws.
            if (_version != _list->_version) {
                throw StateError("The dictionary was changed while it was being walked.");
            }
            ++_position;
            return *this;
        }
        Iterator operator++(int) { return std::exchange(*this, ++Iterator(*this)); }
        bool operator==(const Iterator& other) const { return _position == other._position; }

    private:
        const EntryList* _list = nullptr;
        std::size_t _position = 0;
        std::uint64_t _version = 0;
    };

    EntryList() = default;
    EntryList(std::initializer_list<Entry> entries) {
        // Goes through `Add`, so a key repeated in the list throws.
        for (const auto& [key, value] : entries) {
            Add(key, value);
        }
    }

    Iterator begin() const { return {*this, 0}; }
    Iterator end() const { return {*this, _entries.size()}; }
    int Count() const { return int(_entries.size()); }
    bool ContainsKey(const Key& key) const { return _positions.contains(key); }
    /// Only the key is compared.
    bool Contains(const Entry& entry) const { return ContainsKey(entry.first); }

    /// -1 when it is absent.
    int IndexOfKey(const Key& key) const {
        const auto found = _positions.find(key);
        return found == _positions.end() ? -1 : found->second;
    }

    /// Null when it is absent.
    const T* TryGetValue(const Key& key) const {
        const int index = IndexOfKey(key);
        // Points into the vector, so the next insertion or removal may leave it dangling.
        return index < 0 ? nullptr : &_entries[index].second;
    }

    std::vector<Key> Keys() const {
        std::vector<Key> keys;
        std::ranges::transform(_entries, std::back_inserter(keys), &Entry::first);
        return keys;
    }

    /// A key that is there already is an `ArgumentError`.
    void Add(const Key& key, T value) { Insert(Count(), key, std::move(value)); }

    /// A key that is there already keeps its position.
    void Set(const Key& key, T value) {
        const int index = IndexOfKey(key);
        index < 0 ? Add(key, std::move(value)) : SetAt(index, std::move(value));
    }

    bool Remove(const Key& key) {
        const int index = IndexOfKey(key);
        // Removing an absent key changes nothing, the version included, so a walk under way can go
        // on.
        if (index >= 0) {
            RemoveAt(index);
        }
        return index >= 0;
    }

    void Clear() {
        _entries.clear();
        _positions.clear();
        ++_version;
    }

    // Order counts: the same pairs in another sequence are not equal.
    bool operator==(const EntryList& other) const { return _entries == other._entries; }

protected:
    void SetAt(int index, T value) {
        At(_entries, index).second = std::move(value);
        // No position moves, yet overwriting a value also counts as a change and stops a walk.
        ++_version;
    }

    void Insert(int index, const Key& key, T value) {
        // An index equal to `Count()` is allowed and appends. Both checks come before the first
        // edit, so a refused insertion leaves the dictionary as it was.
        if (index < 0 || index > Count()) {
            ThrowOutOfRange(index, _entries.size());
        }
        if (ContainsKey(key)) {
            throw ArgumentError("An entry with the same key has already been added.");
        }
        _entries.emplace(_entries.begin() + index, key, std::move(value));
        // Only entries from `index` on have moved. Inserting C at 1 into A, B gives A, C, B: C is
        // recorded at 1, B goes from 1 to 2, and A stays at 0.
        Reindex(index);
    }

    void RemoveAt(int index) {
        // The key is read from the entry itself, so the index has to be cleared before the entry
        // is erased.
        _positions.erase(At(_entries, index).first);
        _entries.erase(_entries.begin() + index);
        Reindex(index);
    }

    void Reindex(int from) {
        for (int index = from; index < Count(); ++index) {
            _positions[_entries[index].first] = index;
        }
        // Raised even when the loop had nothing to renumber, as after removing the last entry.
        ++_version;
    }

    // Has to stay in step with `_positions`: a derived class that reorders it directly must call
    // `Reindex` from the first entry moved.
    std::vector<Entry> _entries;

private:
    std::unordered_map<Key, int> _positions;
    std::uint64_t _version = 0;
};

} // namespace Core
