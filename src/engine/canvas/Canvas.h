#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Entity.h"
#include "engine/scene/RectTransform.h"

namespace Engine {

/// Draws the graphics on and below its entity, in the order of the tree. A root canvas fills its camera's view, unless
/// it is in the world ("world": true). A nested canvas is drawn as part of the one above it, unless it overrides the
/// sorting: then it has its own place in the drawing order, and the masks above it do not apply. Disabling a canvas
/// hides everything below it. In a template, give a root any "size", so that its children count as rectangles.
class Canvas final : public Renderer {
    ENGINE_TYPE(Canvas, Renderer)

    void Describe(Fields& field) override;

    /// The outermost canvas above it, or itself.
    Canvas& Root();
    const Canvas& Root() const { return const_cast<Canvas*>(this)->Root(); }

    /// The root's camera; without one, the topmost camera that sees the root's layer, or else null.
    Camera* GetCamera() const;
    void SetCamera(Ref<Camera> camera);
    /// How far in front of its camera a root lies.
    void SetPlaneDistance(float distance);
    bool IsInWorld() const { return _inWorld; }
    void SetInWorld(bool inWorld) { _inWorld = inWorld; }

    bool OverridesSorting() const { return _overridesSorting; }
    void SetOverrideSorting(bool overrides) { _overridesSorting = overrides; }

    /// Screen pixels for each unit of the root.
    float ScaleFactor() const;
    /// Without a camera, the world is measured in screen pixels.
    Vec3 ScreenToWorld(Vec2 screenPoint) const;
    Vec2 WorldToScreen(Vec3 worldPoint) const;

    /// Sizes and places a root for the present screen and camera. Every frame does so before it lays out.
    void Fit();

    bool IsSeenBy(const Camera& camera) const override;
    void Draw(Batcher& batcher, const Camera& camera) override;
    SortKey GetSortKey() const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class CanvasTree;

    Ref<Camera> _camera;
    float _planeDistance = 0;
    bool _inWorld = false;
    bool _overridesSorting = false;
    /// Its place in the `CanvasTree`, while its entity is active.
    int _node = 0;
};

/// A screen point in an entity's own space, by way of the canvas that it is on.
Vec2 ScreenToLocal(const Entity& entity, Vec2 screenPoint);
/// The upright box in screen pixels around a rectangle on a canvas.
Rect ScreenRectOf(const RectTransform& rect);

} // namespace Engine
