/*
 * Keeps the entries in a linked list, whose order is the order of the walk, and an index from each
 * key to its list iterator. Lookups by key go through the index, and new entries enter both
 * through `Append`. List iterators stay valid while other entries come and go, which is what lets
 * the index store them.
 */
#pragma once

#include "engine/core/Errors.h"

#include <initializer_list>
#include <list>
#include <unordered_map>

namespace Engine {

/// A hash map that is walked in insertion order. Entries never move, and erasing one disturbs no other.
template <class Key, class Value>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<const Key, Value>;
    using iterator = typename std::list<value_type>::iterator;
    using const_iterator = typename std::list<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) { SetAll(entries); }
    // Entries are added one by one, because a copied index would hold iterators into the other
    // map's list.
    OrderedMap(const OrderedMap& other) { SetAll(other); }
    OrderedMap(OrderedMap&&) noexcept = default;
    OrderedMap& operator=(OrderedMap other) noexcept {
        // Swapped list iterators still point at their elements, so each index stays right as long
        // as it moves along with its list.
        _entries.swap(other._entries);
        _index.swap(other._index);
        return *this;
    }

    iterator begin() { return _entries.begin(); }
    iterator end() { return _entries.end(); }
    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }
    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    bool contains(const Key& key) const { return _index.contains(key); }

    /// Null when the key is absent.
    Value* Find(const Key& key) {
        const auto found = _index.find(key);
        return found == _index.end() ? nullptr : &found->second->second;
    }
    const Value* Find(const Key& key) const { return const_cast<OrderedMap*>(this)->Find(key); }

    Value& at(const Key& key) { return Require(Find(key)); }
    const Value& at(const Key& key) const { return Require(Find(key)); }

    Value& operator[](const Key& key) {
        Value* found = Find(key);
        return found ? *found : Append(key, Value());
    }

    /// False, with nothing changed, when the key is there already.
    bool TryAdd(const Key& key, Value value) {
        if (contains(key)) {
            return false;
        }
        Append(key, std::move(value));
        return true;
    }

    /// A key that is there already keeps its place.
    void Set(const Key& key, Value value) {
        if (Value* found = Find(key)) {
            *found = std::move(value);
        } else {
            Append(key, std::move(value));
        }
    }

    template <class Entries>
    void SetAll(const Entries& entries) {
        // The pairs a:1, b:2, a:3 walk as a:3, b:2: the last value wins, the first place stays.
        for (const auto& [key, value] : entries) {
            Set(key, value);
        }
    }

    bool erase(const Key& key) {
        const auto found = _index.find(key);
        if (found == _index.end()) {
            return false;
        }
        erase(found->second);
        return true;
    }

    iterator erase(iterator entry) {
        // The index goes first, since the key it is searched by lives in the list entry that is
        // freed next.
        _index.erase(entry->first);
        return _entries.erase(entry);
    }

    void clear() {
        _index.clear();
        _entries.clear();
    }

    // Order counts: a, b differs from b, a even when the values match.
    bool operator==(const OrderedMap& other) const { return _entries == other._entries; }

private:
    Value& Append(const Key& key, Value value) {
        // The list comes first, as the index needs the new entry's iterator. The key must be
        // absent: otherwise the list would hold it twice, while the index kept pointing at the
        // older entry.
        const auto entry = _entries.emplace(_entries.end(), key, std::move(value));
        _index.emplace(key, entry);
        return entry->second;
    }

    std::list<value_type> _entries;
    std::unordered_map<Key, iterator> _index;
};

} // namespace Engine
