#pragma once

#include "engine/canvas/ScrollView.h"
#include "foundation/Core.Common/Common.h"

namespace Core::UI {

/// Beside a scroll view whose content is a long list: each member of the content shows its part of that name only
/// while the member is in sight, or near it, so that members out of sight are neither laid out, animated nor drawn,
/// however many the list holds. The member itself stays as it is, and so keeps its place in the list.
class ScrollCulling final : public Component {
    ENGINE_TYPE(ScrollCulling, Component)

    void Describe(Fields& field) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// After the layout, so that the members stand where they will be drawn.
    void Cull();

    std::string _part;
    /// How far beyond each edge a member still counts as in sight, as a share of the view's length along its axis.
    float _margin = 0.5f;

    /// What the last pass saw, in the content's space, and the scene's structure then.
    std::optional<Rect> _lastSight;
    std::uint64_t _lastVersion = 0;
};

} // namespace Core::UI
