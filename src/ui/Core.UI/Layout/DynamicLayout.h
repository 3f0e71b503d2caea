#pragma once

#include "engine/canvas/LayoutGroup.h"
#include "foundation/Core.Common/Common.h"

namespace Core::UI {

/// Spreads elements over several layout groups, such as the rows of a reward screen.
class DynamicLayout final : public Component {
    ENGINE_TYPE(DynamicLayout, Component)

    void Describe(Fields& field) override;

    /// An empty place for the caller to fill: in the first group with room, or else in the least full.
    Entity& AddChild();
    /// Destroys the elements, not the layout.
    void Destroy();

private:
    Entity& PickGroup() const;
    void SetFilled(bool filled);

    int _groupSizeLimit = 6;
    std::vector<Ref<LayoutGroup>> _groups;
    /// Shown in its place while it is empty.
    Ref<Entity> _replaceLayout;
};

} // namespace Core::UI
