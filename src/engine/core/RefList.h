#pragma once

#include "engine/core/Object.h"

#include <unordered_map>
#include <vector>

namespace Engine {

/// Objects in the order they were added, each once. Adding and removing one costs the same however many are listed: a
/// removal leaves a gap, which the next walk closes, so taking a board of ten thousand blocks apart stays linear.
template <class T>
class RefList {
public:
    /// False, with nothing changed, when it is listed already.
    bool Add(T* object) {
        const Ref<T> ref(object);
        if (!_places.try_emplace(ref.Identity(), _items.size()).second) {
            return false;
        }
        _items.push_back(ref);
        return true;
    }

    /// By identity, so an object can be removed while it is destroyed. False when it was not listed.
    bool Remove(const T* object) {
        const auto place = _places.find(Ref<T>(const_cast<T*>(object)).Identity());
        if (place == _places.end()) {
            return false;
        }
        _items[place->second] = nullptr;
        _places.erase(place);
        // Where nothing walks the list, the gaps still never outnumber the entries.
        if (++_gaps > _places.size()) {
            Close();
        }
        return true;
    }

    /// With no gaps. Objects destroyed while listed stay until they are removed.
    const std::vector<Ref<T>>& Items() {
        if (_gaps > 0) {
            Close();
        }
        return _items;
    }

    std::size_t Size() const { return _places.size(); }
    bool Empty() const { return _places.empty(); }
    bool Contains(const T* object) const { return _places.contains(Ref<T>(const_cast<T*>(object)).Identity()); }

    void Clear() {
        _items.clear();
        _places.clear();
        _gaps = 0;
    }

private:
    void Close() {
        std::erase_if(_items, [](const Ref<T>& item) { return !item.Identity(); });
        for (std::size_t index = 0; index < _items.size(); ++index) {
            _places[_items[index].Identity()] = index;
        }
        _gaps = 0;
    }

    std::vector<Ref<T>> _items;
    std::unordered_map<const void*, std::size_t> _places;
    std::size_t _gaps = 0;
};

} // namespace Engine
