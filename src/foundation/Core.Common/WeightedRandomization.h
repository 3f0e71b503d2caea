#pragma once

#include "engine/core/Errors.h"
#include "engine/core/Math.h"
#include "engine/platform/Random.h"

#include <functional>
#include <vector>

namespace Core {

class IWeighted {
public:
    virtual ~IWeighted() = default;
    virtual int Weight() const = 0;
};

namespace WeightedRandomization {

/// Picks one of a list of pointers to weighted items, by their weights. What `filter` rejects weighs nothing. With no
/// weight at all it is the first; for an empty list, null. `randomFunc(0, total)` stands in for the game's generator.
template <class Pointer>
Pointer Choose(const std::vector<Pointer>& list, std::type_identity_t<std::function<bool(const Pointer&)>> filter = {},
               const std::function<int(int, int)>& randomFunc = {}) {
    if (list.empty()) {
        return {};
    }
    const auto weightOf = [&](const Pointer& item) {
        return !filter || filter(item) ? Engine::Require(item).Weight() : 0;
    };
    int total = 0;
    for (const Pointer& item : list) {
        total = Engine::WrappingAdd(total, weightOf(item));
    }
    const int draw = randomFunc ? randomFunc(0, total) : Engine::Random::Shared().Range(0, total);
    int sum = 0;
    for (const Pointer& item : list) {
        sum = Engine::WrappingAdd(sum, weightOf(item));
        if (draw < sum) {
            return item;
        }
    }
    return list.front();
}

} // namespace WeightedRandomization
} // namespace Core
