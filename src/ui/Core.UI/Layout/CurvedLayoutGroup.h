#pragma once

#include "engine/canvas/LayoutGroup.h"
#include "foundation/Core.Common/Common.h"

namespace Core::UI {

/// A row of children around its centre, bent into a parabola.
class CurvedLayoutGroup final : public LayoutGroup {
    ENGINE_TYPE(CurvedLayoutGroup, LayoutGroup)

    void Describe(Fields& field) override;
    LayoutSizes Measure(int) override { return {}; }

    std::vector<Ref<Entity>> GetActiveChild() const;

    /// Added to the step between two children, in proportion to how far they are from the centre point.
    Vec3 CurveOffset;
    Vec3 ItemAxis{1, 0, 0};
    /// The distance between neighbours along the axis.
    float ItemSize = 100;
    /// Where the bend turns, from 0 at the first child to 1 past the last.
    float Centerpoint = 0.5f;

protected:
    void ArrangeMembers(const Members& members, int axis) override;
};

} // namespace Core::UI
