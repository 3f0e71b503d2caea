#pragma once

#include "engine/render/Sortable.h"

namespace Engine {

/// Keeps the renderers on and below its entity together at one place in the drawing order. Their own layers and orders
/// then count only among themselves. Groups nest.
class SortingGroup final : public Sortable {
    ENGINE_TYPE(SortingGroup, Sortable)

    /// Appends a renderer's place: the keys of its groups, outermost first, and then its own.
    static void AppendPath(const Sortable& sortable, std::vector<SortKey>& path);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
