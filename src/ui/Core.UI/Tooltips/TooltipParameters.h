#pragma once

#include "engine/scene/Entity.h"
#include "foundation/Core.Common/Common.h"

namespace Core::UI {

/// On which side of its target the bubble stands. The automatic ones choose the side with more room.
BOOST_DEFINE_ENUM_CLASS(TooltipPosition, Auto, AutoHorizontal, AutoVertical, Above, Below, Left, Right)

struct TooltipParameters {
    static constexpr TooltipPosition DEFAULT_RELATIVE_POSITION = TooltipPosition::AutoVertical;
    static constexpr int DEFAULT_MAX_WIDTH = 1200;
    static constexpr int DEFAULT_MAX_HEIGHT = 0;
    static constexpr float DEFAULT_TIMEOUT = 3;

    TooltipParameters(Ref<Entity> target, TooltipPosition position = DEFAULT_RELATIVE_POSITION)
        : Target(std::move(target)), Position(position) {}

    Ref<Entity> Target;
    /// What the tooltip speaks of, where that is more than what its arrow points at, such as the district whose gift
    /// it tells: the bubble may lie over its buttons, since it gives way to them at a tap.
    Ref<Entity> Subject;
    TooltipPosition Position;
    /// 0 for no limit.
    int MaxWidth = DEFAULT_MAX_WIDTH;
    int MaxHeight = DEFAULT_MAX_HEIGHT;
    /// In seconds; without one, the default.
    std::optional<float> Timeout = DEFAULT_TIMEOUT;
    /// Completing it closes the tooltip. Copies share it.
    CompletionSource<> TimeoutCompletionSource;
    /// On a press outside the bubble and its target.
    bool RemoveOnInput = true;
    /// When a window opens or has closed, or the HUD hides.
    bool RemoveOnWindow = true;
    /// Follows a target that moves.
    bool UpdatePosition = false;

    bool operator==(const TooltipParameters& other) const {
        return Target == other.Target && Position == other.Position;
    }
};

/// Says how tooltips on its entity are to be shown.
class TooltipParametersProvider : public Component {
    ENGINE_TYPE(TooltipParametersProvider, Component)

    void Describe(Fields& field) override;
    TooltipParameters Parameters() const;

private:
    /// By default, its own entity.
    Ref<Entity> _target;
    TooltipPosition _position = TooltipParameters::DEFAULT_RELATIVE_POSITION;
    int _maxWidth = TooltipParameters::DEFAULT_MAX_WIDTH;
    int _maxHeight = TooltipParameters::DEFAULT_MAX_HEIGHT;
    float _timeout = TooltipParameters::DEFAULT_TIMEOUT;
};

} // namespace Core::UI
