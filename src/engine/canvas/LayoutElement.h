#pragma once

#include "engine/canvas/Layout.h"

namespace Engine {

/// Overrules what the other elements of its entity ask for. Sizes are [width, height]; a negative one says nothing.
class LayoutElement final : public Component, public ILayoutElement {
    ENGINE_TYPE(LayoutElement, Component)

    void Describe(Fields& field) override;

    Vec2 Min() const { return _min; }
    void SetMin(Vec2 size) { Change(_min, size); }
    Vec2 Preferred() const { return _preferred; }
    void SetPreferred(Vec2 size) { Change(_preferred, size); }
    void SetFlexible(Vec2 shares) { Change(_flexible, shares); }

    /// Whether the parent's group leaves the entity alone.
    bool IgnoresLayout() const { return _ignoresLayout && IsEnabled(); }
    void SetIgnoreLayout(bool ignores);

    LayoutSizes Measure(int axis) override { return {_min[axis], _preferred[axis], _flexible[axis]}; }
    int LayoutPriority() const override { return _priority; }

protected:
    void OnEnable() override { Layout::MarkDirty(Owner()); }
    void OnDisable() override { Layout::MarkDirty(Owner()); }

private:
    void Change(Vec2& member, Vec2 value);

    Vec2 _min{-1};
    Vec2 _preferred{-1};
    Vec2 _flexible{-1};
    bool _ignoresLayout = false;
    int _priority = 1;
};

} // namespace Engine
