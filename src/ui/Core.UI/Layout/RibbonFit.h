#pragma once

#include "engine/canvas/Layout.h"
#include "engine/text/Label.h"
#include "foundation/Core.Common/Common.h"

namespace Core::UI {

/// Widens a ribbon beyond the width that its template gives it, as far as its title needs to be drawn at its own size,
/// within its room: no wider than `widest`, and leaving `aside` free at each end of its parent, where a window keeps
/// its close button. A title that is longer still shrinks, as any label does.
class RibbonFit final : public LayoutController {
    ENGINE_TYPE(RibbonFit, LayoutController)

public:
    void Describe(Fields& field) override;
    void Arrange(int axis) override;
    bool IsStale() const override;

private:
    Ref<Label> _title;
    float _widest = std::numeric_limits<float>::max();
    float _aside = 0;
    /// The width that its template gives it, the least it takes.
    std::optional<float> _designed;
    std::string _arranged;
    float _room = -1;
};

} // namespace Core::UI
