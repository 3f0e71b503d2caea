#pragma once

#include "engine/platform/Random.h"
#include "foundation/Core.Common/Collections/EntryList.h"

namespace Core {

// ---- Reading

/// `fallback` for an index outside the list.
template <class T>
T Get(const std::vector<T>& list, int index, std::type_identity_t<T> fallback = {}) {
    return index >= 0 && index < std::ssize(list) ? list[index] : fallback;
}

/// Never inserts.
template <class Key, class T>
T Get(const OrderedMap<Key, T>& map, const std::type_identity_t<Key>& key, std::type_identity_t<T> fallback = {}) {
    const T* value = map.Find(key);
    return value ? *value : fallback;
}

template <class Key, class T, std::invocable Provider>
T Get(const OrderedMap<Key, T>& map, const std::type_identity_t<Key>& key, Provider provider) {
    const T* value = map.Find(key);
    return value ? *value : provider();
}

template <class T>
T Peek(const std::vector<T>& list) {
    return list.empty() ? T() : list.back();
}

template <class T, class Predicate>
std::vector<int> FindAllIndexes(const std::vector<T>& list, Predicate predicate) {
    std::vector<int> indexes;
    for (int i = 0; i < std::ssize(list); ++i) {
        if (predicate(list[i])) {
            indexes.push_back(i);
        }
    }
    return indexes;
}

template <class List>
bool IsNullOrEmpty(const std::optional<List>& list) {
    return !list || list->empty();
}

// ---- Reshaping

/// The elements that are a `T`, in order.
template <class T, class Range>
std::vector<std::shared_ptr<T>> FilterCast(const Range& source) {
    std::vector<std::shared_ptr<T>> result;
    for (const auto& element : source) {
        if (auto cast = std::dynamic_pointer_cast<T>(element)) {
            result.push_back(std::move(cast));
        }
    }
    return result;
}

/// The first occurrences, in order.
template <class T>
std::vector<T> Unique(const std::vector<T>& list) {
    OrderedSet<T> seen;
    for (const T& element : list) {
        seen.insert(element);
    }
    return {seen.begin(), seen.end()};
}

template <class T>
std::vector<std::vector<T>> ChunkBy(const std::vector<T>& source, int chunkSize) {
    if (chunkSize < 1) {
        throw ArgumentError("A chunk holds at least one element.");
    }
    std::vector<std::vector<T>> chunks;
    for (std::size_t i = 0; i < source.size(); i += chunkSize) {
        chunks.emplace_back(source.begin() + i, source.begin() + std::min(i + chunkSize, source.size()));
    }
    return chunks;
}

/// A copy of each element, made through its field table.
template <class Collection>
Collection Clone(const Collection& collection) {
    return CloneValue(collection);
}

// ---- Random choice. An empty list gives the default value.

template <class T>
T RandomOf(const std::vector<T>& list, Random& random = Random::Shared(), int* index = nullptr) {
    const int drawn = random.Range(0, int(list.size()));
    if (index) {
        *index = drawn;
    }
    return Get(list, drawn);
}

/// Among the distinct elements that `exclude` does not hold.
template <class T>
T RandomExcept(const std::vector<T>& list, const std::vector<T>& exclude) {
    std::vector<T> candidates = Unique(list);
    std::erase_if(candidates, [&](const T& element) { return std::ranges::find(exclude, element) != exclude.end(); });
    return RandomOf(candidates);
}

/// `randomValue` is from 0 to 1. With no weight at all, it is the last element.
template <class T, class Weight>
T RandomByWeight(const std::vector<T>& list, Weight weight, float randomValue = Random::Shared().Value()) {
    float rest = std::transform_reduce(list.begin(), list.end(), 0.0f, std::plus(), weight) * randomValue;
    for (const T& element : list) {
        const float share = weight(element);
        if (rest < share) {
            return element;
        }
        rest -= share;
    }
    return Peek(list);
}

/// With no weight at all, it is the first element.
template <class T, class Weight>
T RandomByWeight(const OrderedSet<T>& set, Weight weight) {
    const float target =
        Random::Shared().Range(0.0f, std::transform_reduce(set.begin(), set.end(), 0.0f, std::plus(), weight));
    float sum = 0;
    for (const T& element : set) {
        if (target <= (sum += weight(element))) {
            return element;
        }
    }
    return T();
}

// ---- Editing

template <class T>
void Swap(std::vector<T>& list, int indexA, int indexB) {
    std::swap(At(list, indexA), At(list, indexB));
}

/// The first `count` elements; all of them if it is negative.
template <class T>
std::vector<T>& Shuffle(std::vector<T>& list, Random& random = Random::Shared(), int count = -1) {
    const int end = count < 0 ? int(list.size()) : count;
    for (int i = 0; i < end - 1; ++i) {
        Swap(list, i, random.Range(i, end));
    }
    return list;
}

/// Each partner is drawn from the whole span, so not every order is equally likely.
template <class T>
std::vector<T>& ShuffleSpan(std::vector<T>& list, int from, int count, Random& random = Random::Shared()) {
    for (int i = from; i < from + count - 1; ++i) {
        Swap(list, i, random.Range(from, from + count));
    }
    return list;
}

template <class T>
std::vector<T> Shuffled(std::vector<T> list, Random& random) {
    return Shuffle(list, random);
}

template <class T>
std::vector<T> With(std::vector<T> list, std::type_identity_t<T> item) {
    list.push_back(std::move(item));
    return list;
}

template <class T, class Range>
void AddRange(OrderedSet<T>& set, const Range& elements) {
    for (const auto& element : elements) {
        set.insert(element);
    }
}

template <class Key, class T>
OrderedMap<Key, T>& Merge(OrderedMap<Key, T>& map, const std::type_identity_t<std::optional<Key>>& key,
                          std::type_identity_t<T> value, bool ignoreNulls = false) {
    if (!key) {
        Log::Error("Key is NULL, skipping!");
    } else if (!ignoreNulls || !IsAbsent(value)) {
        map.Set(*key, std::move(value));
    }
    return map;
}

template <class Key, class T, class Pairs>
OrderedMap<Key, T>& MergeAll(OrderedMap<Key, T>& map, const Pairs& pairs, bool ignoreNulls = false) {
    for (const auto& [key, value] : pairs) {
        Merge(map, key, value, ignoreNulls);
    }
    return map;
}

/// Takes an element out; the last if `index` is negative. An empty list gives the default value.
template <class T>
T Pop(std::vector<T>& list, int index = -1) {
    if (list.empty()) {
        return T();
    }
    const int position = index < 0 ? int(list.size()) - 1 : index;
    T element = std::move(At(list, position));
    list.erase(list.begin() + position);
    return element;
}

/// Does nothing if either index is outside the list.
template <class T>
void Move(std::vector<T>& list, int from, int to) {
    if (std::min(from, to) >= 0 && std::max(from, to) < std::ssize(list)) {
        T element = Pop(list, from);
        list.insert(list.begin() + to, std::move(element));
    }
}

/// `value` is called once for each new element.
template <class T, class Provider>
void Resize(std::vector<T>& list, int size, Provider value) {
    if (size < 0) {
        ThrowOutOfRange(size, list.size());
    }
    list.erase(list.begin() + std::min<std::ptrdiff_t>(size, std::ssize(list)), list.end());
    std::generate_n(std::back_inserter(list), size - std::ssize(list), value);
}

template <class Pointer>
void DisposeAll(std::vector<Pointer>& list) {
    for (const Pointer& element : std::exchange(list, {})) {
        if (element) {
            element->Dispose();
        }
    }
}

} // namespace Core
