#pragma once

#include "engine/canvas/Image.h"
#include "foundation/Core.Common/Common.h"

namespace Core::UI {

/// Cuts a round, soft-edged hole into an image that covers the screen. A change reaches the material late in the frame.
class UIHole final : public Component {
    ENGINE_TYPE(UIHole, Component)

    void Describe(Fields& field) override;

    /// As a viewport point.
    Vec2 Center() const { return _shape.center; }
    void SetCenter(Vec2 center) { _shape.center = center; }
    /// At 1 the whole screen is clear.
    float Radius() const { return _shape.radius; }
    void SetRadius(float radius) { _shape.radius = radius; }
    /// The share of the radius over which the edge fades.
    float Smooth() const { return _shape.smooth; }
    void SetSmooth(float smooth) { _shape.smooth = smooth; }
    float Alpha() const { return _shape.alpha; }
    void SetAlpha(float alpha) { _shape.alpha = alpha; }

    /// Switches the hole and its image together.
    void SetState(bool state);

private:
    struct Shape {
        Vec2 center{0.5f};
        float radius = 0.5f;
        float smooth = 0;
        float alpha = 1;

        bool operator==(const Shape&) const = default;
    };

    void OnCreate() override;
    void OnEnable() override { Switch(true); }
    void OnDisable() override { Switch(false); }
    void OnLateUpdate() override;
    void Switch(bool on);
    void Apply();

    std::shared_ptr<Material> _material;
    std::shared_ptr<Material> _ownMaterial;
    Ref<Image> _image;
    Shape _shape;
    Shape _applied;
};

} // namespace Core::UI
