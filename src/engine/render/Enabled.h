#pragma once

#include "engine/core/Object.h"
#include "engine/core/PerRun.h"

#include <vector>

namespace Engine {

/// The components of one class that take part in drawing, in the order they were enabled.
template <class T>
class Enabled {
public:
    static const std::vector<Ref<T>>& All() { return PerRun<Enabled>()._all; }
    static void Add(T* component) { PerRun<Enabled>()._all.emplace_back(component); }
    static void Remove(T* component) { std::erase(PerRun<Enabled>()._all, Ref<T>(component)); }

private:
    std::vector<Ref<T>> _all;
};

} // namespace Engine
