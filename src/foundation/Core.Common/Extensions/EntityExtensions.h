#pragma once

#include "engine/scene/Entity.h"
#include "engine/scene/RectTransform.h"
#include "foundation/Core.Common/Common.h"

namespace Engine {
class Camera;
} // namespace Engine

namespace Core {

template <class Vector>
Vector WithX(Vector vector, float x) {
    vector.x = x;
    return vector;
}

template <class Vector>
Vector WithY(Vector vector, float y) {
    vector.y = y;
    return vector;
}

inline Vec3 WithZ(Vec3 vector, float z) {
    return {vector.x, vector.y, z};
}

inline Vec3 AddX(Vec3 vector, float x) {
    return WithX(vector, vector.x + x);
}

inline Vec3 AddY(Vec3 vector, float y) {
    return WithY(vector, vector.y + y);
}

inline Vec3 AddZ(Vec3 vector, float z) {
    return WithZ(vector, vector.z + z);
}

/// Grown just enough to reach the point.
inline Rect ExpandTo(const Rect& rect, Vec2 point) {
    return rect.Union({point.x, point.y, 0, 0});
}

/// Sets the alpha of a sprite renderer or a graphic.
template <class Drawn>
void SetFade(Drawn& drawn, float fade) {
    drawn.SetColor(drawn.GetColor().WithAlpha(fade));
}

void SetLayer(Entity& entity, int layer, bool recursive);
/// Whether it is part of a template's original, and not of the scene.
bool IsTemplate(const Entity& entity);
/// Children that are switched on themselves; with `recursive`, theirs too.
int GetActiveChildCount(const Entity& entity, bool recursive = false);
void DestroyChildren(const Entity& holder, const std::vector<Ref<Entity>>& excluded = {}, bool updateCanvases = false);

void SetY(Entity& entity, float y);
void SetZ(Entity& entity, float z);
/// In degrees; the turns about x and y stay.
void SetRotationZ(Entity& entity, float z);
void SetLocalRotationZ(Entity& entity, float z);
/// No local offset, turn or scale.
Entity& ResetTransform(Entity& entity);
void SetParentAndReset(Entity& entity, Entity* parent);

/// The camera of the nearest canvas, or else the first that draws the entity's layer. Throws if there is none.
Camera& GetCamera(const Entity& entity);
Vec3 GetViewportPosition(const Entity& entity);
/// Where, in the world of the target's camera, lies what the source's camera shows at `position`.
Vec3 ConvertWorldPosition(Vec3 position, const Entity& source, const Entity& target);

bool ContainsScreenPoint(const RectTransform& rect, Vec2 screenPoint);
/// The box around the source's corners, in the target's own space. Empty without a source.
Rect TransformBoundsTo(const RectTransform* source, const Entity& target);
/// Lets a bar that is stretched over its parent show `value` of it, from 0 to 1.
void SetHorizontalProgress(RectTransform& rect, float value);

} // namespace Core
