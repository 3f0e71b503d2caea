#include "engine/animation/AnimationInstaller.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Skeleton.h"
#include "engine/fields/TypeRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/RectTransform.h"
#include "engine/text/WorldLabel.h"

namespace Engine {

void AnimationInstaller::RegisterTypes(TypeRegistry& types) {
    types.Add<Animator, AnimatorController, Skeleton>();
    AnimatedProperties::Add<RectTransform>("anchored", &RectTransform::AnchoredPosition,
                                           &RectTransform::SetAnchoredPosition);
    AnimatedProperties::Add<RectTransform>("size", &RectTransform::SizeDelta, &RectTransform::SetSizeDelta);
    AnimatedProperties::AddColor<SpriteRenderer>();
    AnimatedProperties::AddColor<WorldLabel>();
}

} // namespace Engine
