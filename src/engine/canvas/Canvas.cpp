/*
 * Fits root canvases to the screen in front of their camera, and converts points between screen
 * and world. A nested canvas takes its camera and scale from its root, and is not fitted itself.
 * What a canvas draws, and where nested ones come in the order, is asked of `CanvasTree`. The
 * setters and `OnEnable` call `Fit` again, since it reads what they change.
 */
#include "engine/canvas/Canvas.h"

#include "engine/canvas/CanvasScaler.h"
#include "engine/canvas/CanvasTree.h"
#include "engine/fields/Fields.h"
#include "engine/platform/Platform.h"
#include "engine/render/Enabled.h"

namespace Engine {
namespace {

/// Beyond the serial number of any renderer.
constexpr std::uint64_t FirstNestedSerial = 1ULL << 48;

Vec2 ScreenSize() {
    // At least 1 by 1, so that a window without area does not give a canvas of size zero.
    return glm::max(Vec2(Platform::Current().Screen.Size), Vec2(1));
}

} // namespace

void Canvas::Describe(Fields& field) {
    field("camera", _camera);
    field("planeDistance", _planeDistance);
    field("world", _inWorld);
    field("overrideSorting", _overridesSorting);
    Super::Describe(field);
}

Canvas& Canvas::Root() {
    const Entity* parent = Owner().Parent();
    Canvas* above = parent ? parent->GetComponentInParents<Canvas>() : nullptr;
    return above ? above->Root() : *this;
}

Camera* Canvas::GetCamera() const {
    const Canvas& root = Root();
    if (root._camera) {
        return root._camera.Get();
    }
    Camera* topmost = nullptr;
    for (const Ref<Camera>& camera : Enabled<Camera>::All()) {
        // Of cameras with equal depth, the later in the list wins. The result is null if none sees
        // the root's layer.
        if (camera->Sees(root.Owner().Layer()) && (!topmost || camera->Depth() >= topmost->Depth())) {
            topmost = camera.Get();
        }
    }
    return topmost;
}

void Canvas::SetCamera(Ref<Camera> camera) {
    _camera = std::move(camera);
    Fit();
}

void Canvas::SetPlaneDistance(float distance) {
    _planeDistance = distance;
    Fit();
}

float Canvas::ScaleFactor() const {
    const CanvasScaler* scaler = Root().Owner().GetComponent<CanvasScaler>();
    return scaler && scaler->IsEnabled() ? scaler->ScaleFor(ScreenSize()) : 1;
}

Vec3 Canvas::ScreenToWorld(Vec2 screenPoint) const {
    const Camera* camera = GetCamera();
    // Without a camera, world units are screen pixels. The depth is the canvas's own in either
    // case.
    const Vec2 point = camera ? Vec2(camera->ScreenToWorldPoint({screenPoint, 0})) : screenPoint;
    return {point, Owner().Position().z};
}

Vec2 Canvas::WorldToScreen(Vec3 worldPoint) const {
    const Camera* camera = GetCamera();
    return camera ? camera->WorldToScreenPoint(worldPoint) : worldPoint;
}

void Canvas::Fit() {
    // A canvas in the world keeps the place it was given, and a nested one follows its parents.
    if (_inWorld || &Root() != this) {
        return;
    }
    const Camera* camera = GetCamera();
    const float scale = ScaleFactor();
    const Vec3 center(ScreenSize() * 0.5f, _planeDistance);
    Entity& entity = Owner();
    RectTransform& rect = entity.GetRect();
    if (const Vec2 size = ScreenSize() / scale; rect.LocalRect() != Rect::FromCenter({}, size)) {
        rect.Set(Vec2(0.5f), Vec2(0.5f), Vec2(0.5f), {}, size);
    }
    // A 1920x1080 screen at scale 2 gives a rect of 960x540. With 100 pixels per unit the local
    // scale is 0.02, so the canvas covers 19.2x10.8 units, just what the camera shows.
    entity.SetLocalScale(camera ? scale / camera->PixelsPerUnit() : scale);
    entity.SetPosition(camera ? camera->ScreenToWorldPoint(center) : center);
}

bool Canvas::IsSeenBy(const Camera& camera) const {
    if (!CanvasTree::Current().DrawsItself(*this)) {
        return false;
    }
    // A screen canvas is drawn by its own camera alone, so a second camera that sees its layer
    // does not draw it again.
    return Root()._inWorld ? Super::IsSeenBy(camera) : GetCamera() == &camera;
}

void Canvas::Draw(Batcher& batcher, const Camera&) {
    CanvasTree::Current().Draw(*this, batcher);
}

SortKey Canvas::GetSortKey() const {
    SortKey key = Super::GetSortKey();
    if (&Root() != this) {
        // Nested canvases of equal layer and order keep the order of the tree, however old they are.
        key.Serial = FirstNestedSerial + CanvasTree::Current().IndexOf(*this);
    }
    return key;
}

void Canvas::OnEnable() {
    Super::OnEnable();
    Enabled<Canvas>::Add(this);
    CanvasTree::Current().Invalidate();
    Fit();
}

void Canvas::OnDisable() {
    Enabled<Canvas>::Remove(this);
    Super::OnDisable();
}

Vec2 ScreenToLocal(const Entity& entity, Vec2 screenPoint) {
    const Canvas* canvas = entity.GetComponentInParents<Canvas>();
    // With no canvas above, the screen point is taken as a world point at depth 0.
    return entity.InverseTransformPoint(canvas ? canvas->ScreenToWorld(screenPoint) : Vec3(screenPoint, 0));
}

Rect ScreenRectOf(const RectTransform& rect) {
    const Canvas* canvas = rect.Owner().GetComponentInParents<Canvas>();
    const Camera* camera = canvas ? canvas->GetCamera() : nullptr;
    // With a camera, this is the box around the projected rect; without one, the world rect is
    // already in screen pixels.
    return camera ? BoundsOf(rect.WorldRect(), camera->WorldToScreenMatrix()) : rect.WorldRect();
}

} // namespace Engine
