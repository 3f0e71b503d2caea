#pragma once

#include "engine/scene/Entity.h"
#include "engine/scene/RectTransform.h"

namespace Engine {

// An axis is 0 for widths and 1 for heights. Widths are settled first, so a height may depend on the width.

/// What something would like along one axis. A negative value leaves the matter to others.
struct LayoutSizes {
    float Min = -1;
    float Preferred = -1;
    /// Its share of the room that is left when all have their preferred size.
    float Flexible = -1;
};

/// A component that has a say in its entity's size, while it is enabled. It calls `Layout::MarkDirty` on a change.
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual LayoutSizes Measure(int axis) = 0;
    /// The highest priority decides; among equals, the largest value.
    virtual int LayoutPriority() const { return 0; }
};

/// Base of the components that size or place rectangles. A class that overrides a callback calls this one's as well.
class LayoutController : public Component {
    ENGINE_TYPE(LayoutController, Component)

    virtual void Arrange(int axis) = 0;
    /// A group arranges its children; any other controller its own rectangle, which comes first.
    virtual bool IsGroup() const { return false; }
    /// Asked in every frame, about the changes that nobody announces.
    virtual bool IsStale() const { return false; }

    void SetDirty();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnRectResized() override;
    void OnParentChanged() override;
};

namespace Layout {

/// What the entity's elements ask for together. No value is negative, and the preferred size is at least the minimum.
LayoutSizes Measure(const Entity& entity, int axis, const ILayoutElement* except = nullptr);

/// Has the entity, and the groups that it is part of, laid out again before this frame is drawn.
void MarkDirty(Entity& entity);
/// Lays out the entity and everything below it at once, for code that needs the sizes now.
void Rebuild(Entity& entity);
/// Lays out all that has changed. Every frame does so before it draws.
void Settle();

} // namespace Layout

/// Shrinks a rectangle by margins: left, bottom, right, top.
Rect Inset(Rect rect, Vec4 margins);

} // namespace Engine
