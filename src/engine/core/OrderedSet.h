#pragma once

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace Engine {

/// A set that is walked in insertion order. It searches linearly: right for the dozens of elements a game's sets hold.
template <class T>
class OrderedSet {
public:
    using value_type = T;
    using const_iterator = typename std::vector<T>::const_iterator;

    OrderedSet() = default;
    OrderedSet(std::initializer_list<T> elements) {
        for (const T& element : elements) {
            insert(element);
        }
    }

    const_iterator begin() const { return _elements.begin(); }
    const_iterator end() const { return _elements.end(); }
    std::size_t size() const { return _elements.size(); }
    bool empty() const { return _elements.empty(); }
    bool contains(const T& element) const { return std::find(begin(), end(), element) != end(); }

    /// False when it was there already.
    bool insert(T element) {
        if (contains(element)) {
            return false;
        }
        _elements.push_back(std::move(element));
        return true;
    }

    bool erase(T element) { return std::erase(_elements, element) > 0; }
    void clear() { _elements.clear(); }

    bool operator==(const OrderedSet&) const = default;

private:
    std::vector<T> _elements;
};

} // namespace Engine
