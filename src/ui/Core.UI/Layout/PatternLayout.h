#pragma once

#include "engine/scene/Entity.h"
#include "foundation/Core.Common/Common.h"

namespace Core::UI {

/// Puts elements on points that the template has placed.
class PatternLayout final : public Component {
    ENGINE_TYPE(PatternLayout, Component)

    void Describe(Fields& field) override { field("points", _points); }

    /// False, with nothing changed, for more elements than points; with `accurately`, also for fewer.
    bool TryApply(const std::vector<Ref<Entity>>& elements, bool accurately);

private:
    std::vector<Ref<Entity>> _points;
};

} // namespace Core::UI
