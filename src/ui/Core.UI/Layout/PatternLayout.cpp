/*
 * Moves each element under the point of the same index, once the counts are checked. Without
 * `accurately`, three elements on five points take the first three.
 */
#include "ui/Core.UI/Layout/PatternLayout.h"

namespace Core::UI {

bool PatternLayout::TryApply(const std::vector<Ref<Entity>>& elements, bool accurately) {
    if (accurately ? elements.size() != _points.size() : elements.size() > _points.size()) {
        return false;
    }
    for (std::size_t i = 0; i < elements.size(); ++i) {
        elements[i]->SetParent(_points[i].Get());
        elements[i]->SetLocalPosition(Vec3());
        elements[i]->SetLocalScale(1);
    }
    return true;
}

} // namespace Core::UI
