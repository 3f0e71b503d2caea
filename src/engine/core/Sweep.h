#pragma once

#include <algorithm>
#include <utility>
#include <vector>

namespace Engine {

/// Appends, first dropping the dead entries whenever the list is about to grow. A list that is told of most deaths, but
/// not of all, then stays about as large as what lives in it, at a constant cost for each entry.
template <class T, class IsDead>
void AppendSweepingDead(std::vector<T>& list, T entry, IsDead isDead) {
    if (list.size() == list.capacity()) {
        std::erase_if(list, isDead);
    }
    list.push_back(std::move(entry));
}

} // namespace Engine
