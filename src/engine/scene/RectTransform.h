#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <array>

namespace Engine {

/// Lays its entity out as a rectangle inside its parent's, with y up. The anchors mark a box in the parent, as
/// fractions of it; the rectangle is that box grown by the size delta, and its pivot, which is where the entity stands,
/// lies at the anchored position from the matching point of the box. Every change takes effect at once, and moving
/// the entity itself moves the anchored position.
class RectTransform final : public Component {
    ENGINE_TYPE(RectTransform, Component)

    Vec2 AnchorMin() const { return _layout.anchorMin; }
    Vec2 AnchorMax() const { return _layout.anchorMax; }
    Vec2 Pivot() const { return _layout.pivot; }
    Vec2 SizeDelta() const { return _layout.sizeDelta; }
    Vec2 AnchoredPosition() const;
    /// From the box's bottom left corner to the rectangle's, and from top right to top right.
    Vec2 OffsetMin() const { return AnchoredPosition() - SizeDelta() * Pivot(); }
    Vec2 OffsetMax() const { return OffsetMin() + SizeDelta(); }

    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 pivot);
    void SetSizeDelta(Vec2 sizeDelta);
    void SetAnchoredPosition(Vec2 position);
    void SetOffsets(Vec2 min, Vec2 max);
    /// Sets the size delta that gives this size under the present anchors.
    void SetSize(Vec2 size);
    /// Fills the parent.
    void Stretch();
    /// Everything at once, with a single notice of the new size.
    void Set(Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 anchoredPosition, Vec2 sizeDelta);

    /// In the entity's own space, around the pivot.
    const Rect& LocalRect() const { return _rect; }
    Vec2 Size() const { return _rect.Size(); }
    /// Bottom left, top left, top right, bottom right.
    std::array<Vec3, 4> WorldCorners() const;
    /// The upright box around the corners.
    Rect WorldRect() const;

private:
    friend class Entity;

    struct Layout {
        Vec2 anchorMin{0.5f};
        Vec2 anchorMax{0.5f};
        Vec2 pivot{0.5f};
        Vec2 anchoredPosition;
        Vec2 sizeDelta{100};
    };

    void OnAttached();
    void OnPlaced(bool keepWorld);
    void CopyFrom(const RectTransform& other);

    /// The anchors' box, in the parent's space.
    Rect AnchorBox() const;
    void Apply();

    Layout _layout;
    Rect _rect;
    /// The point that the anchored position was last measured from, and where that put the entity.
    Vec2 _origin;
    Vec2 _placedAt;
};

} // namespace Engine
