#pragma once

#include "engine/canvas/ScrollView.h"
#include "foundation/Core.Common/Common.h"

namespace Core::UI {

/// Shows a sign at each end of a scrolling list past which there is more of it, and hides it once that end is in view.
class ScrollCue final : public Component {
    ENGINE_TYPE(ScrollCue, Component)

    void Describe(Fields& field) override;

private:
    void OnLateUpdate() override;

    Ref<ScrollView> _scroll;
    /// Left or top, and right or bottom; either may be missing.
    Ref<Entity> _start;
    Ref<Entity> _end;
};

} // namespace Core::UI
