#pragma once

#include "engine/platform/Clock.h"
#include "foundation/Core.Common/Collections/OrderedDictionary.h"

#include <deque>
#include <map>

namespace Core {

/// The idle objects of one type, last in, first out.
template <class T>
class PoolUtility {
public:
    static T Pull() {
        auto& values = PerRun<PoolUtility>()._values;
        if (values.empty()) {
            return T();
        }
        T value = std::move(values.back());
        values.pop_back();
        return value;
    }

    static void Push(T value) { PerRun<PoolUtility>()._values.push_back(std::move(value)); }

private:
    std::vector<T> _values;
};

/// Borrows an empty collection, with the room that it has grown before, until the end of the block:
/// `ListScope<Tile> tiles; tiles->push_back(tile);`. For code that runs every frame or for every move.
template <class T>
class PooledScope {
public:
    PooledScope() : _value(PoolUtility<T>::Pull()) {}
    PooledScope(const PooledScope&) = delete;
    PooledScope& operator=(const PooledScope&) = delete;

    ~PooledScope() {
        if constexpr (requires { _value.Clear(); }) {
            _value.Clear();
        } else {
            _value.clear();
        }
        PoolUtility<T>::Push(std::move(_value));
    }

    T& operator*() { return _value; }
    T* operator->() { return &_value; }

private:
    T _value;
};

template <class T>
using ListScope = PooledScope<std::vector<T>>;
template <class T>
using HashSetScope = PooledScope<OrderedSet<T>>;
template <class Key, class T>
using DictionaryScope = PooledScope<OrderedMap<Key, T>>;
template <class Key, class T>
using OrderedDictionaryScope = PooledScope<OrderedDictionary<Key, T>>;
template <class Key, class T>
using SortedDictionaryScope = PooledScope<std::map<Key, T>>;
template <class T>
using QueueScope = PooledScope<std::deque<T>>;
template <class T>
using StackScope = ListScope<T>;
using StringBuilderScope = PooledScope<std::string>;
/// A stopwatch holds nothing worth pooling.
using StopwatchScope = Stopwatch;

} // namespace Core
