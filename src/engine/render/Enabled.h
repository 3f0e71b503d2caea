#pragma once

#include "engine/core/PerRun.h"
#include "engine/core/RefList.h"

#include <vector>

namespace Engine {

/// The components of one class that take part in drawing, in the order they were enabled.
template <class T>
class Enabled {
public:
    static const std::vector<Ref<T>>& All() { return PerRun<Enabled>()._all.Items(); }
    static void Add(T* component) { PerRun<Enabled>()._all.Add(component); }
    static void Remove(T* component) { PerRun<Enabled>()._all.Remove(component); }

private:
    RefList<T> _all;
};

} // namespace Engine
