/*
 * Free helpers over entities and their transforms, with nothing kept between calls. Whatever
 * relates a position to the screen or a viewport goes through `GetCamera`, and so throws a
 * `StateError` when no camera is found. The setters of one coordinate or angle read the present
 * value, replace that part and write the whole back.
 */
#include "foundation/Core.Common/Extensions/EntityExtensions.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Layout.h"
#include "engine/scene/Scene.h"

namespace Core {
namespace {

Quat WithAngleZ(const Quat& rotation, float z) {
    // Turning about z comes first, so it does not move the forward axis, which gives the other two angles.
    const Vec3 forward = rotation * Vec3(0, 0, 1);
    // Rounding can leave `forward.y` slightly beyond 1, for which asin gives NaN, hence the clamp.
    // A forward of (1, 0, 0) gives 0 degrees about x and 90 about y.
    const float x = std::asin(std::clamp(-forward.y, -1.0f, 1.0f));
    return FromEulerDegrees({glm::degrees(x), glm::degrees(std::atan2(forward.x, forward.z)), z});
}

} // namespace

void SetLayer(Entity& entity, int layer, bool recursive) {
    entity.SetLayer(layer);
    if (recursive) {
        for (const auto& child : entity.Children()) {
            SetLayer(*child, layer, true);
        }
    }
}

bool IsTemplate(const Entity& entity) {
    return std::ranges::none_of(Scene::Current().Roots(), [&](const auto& root) { return entity.IsChildOf(*root); });
}

int GetActiveChildCount(const Entity& entity, bool recursive) {
    int count = 0;
    for (const auto& child : entity.Children()) {
        if (child->IsActiveSelf()) {
            // A child that is switched off is passed over with everything below it, even
            // descendants that are switched on themselves.
            count += 1 + (recursive ? GetActiveChildCount(*child, true) : 0);
        }
    }
    return count;
}

void DestroyChildren(const Entity& holder, const std::vector<Ref<Entity>>& excluded, bool updateCanvases) {
    for (const auto& child : holder.Children()) {
        if (std::ranges::find(excluded, Ref(child)) == excluded.end()) {
            child->Destroy();
        }
    }
    if (updateCanvases) {
        Layout::Settle();
    }
}

void SetY(Entity& entity, float y) {
    entity.SetPosition(WithY(entity.Position(), y));
}

void SetZ(Entity& entity, float z) {
    entity.SetPosition(WithZ(entity.Position(), z));
}

void SetRotationZ(Entity& entity, float z) {
    entity.SetRotation(WithAngleZ(entity.Rotation(), z));
}

void SetLocalRotationZ(Entity& entity, float z) {
    entity.SetLocalRotation(WithAngleZ(entity.LocalRotation(), z));
}

Entity& ResetTransform(Entity& entity) {
    entity.SetLocalPosition(Vec3());
    entity.SetLocalRotation(Quat());
    entity.SetLocalScale(1);
    return entity;
}

void SetParentAndReset(Entity& entity, Entity* parent) {
    // The parent comes first, so that the reset values are relative to the new one.
    entity.SetParent(parent);
    ResetTransform(entity);
}

Camera& GetCamera(const Entity& entity) {
    // Only the nearest canvas is asked; if it has no camera, the search by layer decides.
    if (const Canvas* canvas = entity.GetComponentInParents<Canvas>(); canvas && canvas->GetCamera()) {
        return *canvas->GetCamera();
    }
    for (const Ref<Camera>& camera : Camera::All()) {
        if (camera->Sees(entity.Layer())) {
            return *camera;
        }
    }
    throw StateError("Failed to find camera for object name: {} layer: {}", entity.Name(), entity.Layer());
}

Vec3 GetViewportPosition(const Entity& entity) {
    return GetCamera(entity).WorldToViewportPoint(entity.Position());
}

Vec3 ConvertWorldPosition(Vec3 position, const Entity& source, const Entity& target) {
    // The viewport is the common ground: the middle of the source's view lands in the middle of
    // the target's.
    return GetCamera(target).ViewportToWorldPoint(GetCamera(source).WorldToViewportPoint(position));
}

bool ContainsScreenPoint(const RectTransform& rect, Vec2 screenPoint) {
    return rect.WorldRect().Contains(GetCamera(rect.Owner()).ScreenToWorldPoint({screenPoint, 0}));
}

Rect TransformBoundsTo(const RectTransform* source, const Entity& target) {
    if (!source) {
        return {};
    }
    const auto corners = source->WorldCorners();
    // Starts as a box of no size at a real corner. Starting from an empty `Rect` would draw the
    // origin in: corners from 5 to 8 would give 0 to 8.
    Rect bounds = Rect::FromCenter(target.InverseTransformPoint(corners[0]), {});
    for (const Vec3& corner : corners) {
        bounds = ExpandTo(bounds, target.InverseTransformPoint(corner));
    }
    return bounds;
}

void SetHorizontalProgress(RectTransform& rect, float value) {
    const Entity* parent = rect.Owner().Parent();
    if (!parent || !parent->FindRect()) {
        throw StateError("Parent of {} is null.", rect.Owner().Name());
    }
    // With anchors at both sides of the parent, the size delta is added to its width: 0.25 of a
    // parent 200 wide gives -150, so the bar is 50 wide. If the parent's width changes, this must
    // be called again.
    rect.SetSizeDelta({(Clamp01(value) - 1) * parent->FindRect()->Size().x, rect.SizeDelta().y});
}

} // namespace Core
