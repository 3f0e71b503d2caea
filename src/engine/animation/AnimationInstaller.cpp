/*
 * Registers the animation types and adds `anchored` and `size`, which bind only on an entity that
 * has a RectTransform; on another, their binders yield nothing and Bind moves on.
 */
#include "engine/animation/AnimationInstaller.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Skeleton.h"
#include "engine/fields/TypeRegistry.h"
#include "engine/scene/RectTransform.h"

namespace Engine {

void AnimationInstaller::RegisterTypes(TypeRegistry& types) {
    types.Add<Animator, AnimatorController, Skeleton>();
    AnimatedProperties::Add<RectTransform>("anchored", &RectTransform::AnchoredPosition,
                                           &RectTransform::SetAnchoredPosition);
    AnimatedProperties::Add<RectTransform>("size", &RectTransform::SizeDelta, &RectTransform::SetSizeDelta);
}

} // namespace Engine
