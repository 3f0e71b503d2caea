/*
 * Adds the animation config and the alpha component to the type registry handed in.
 */
#include "fx/Core.Lerp/LerpInstaller.h"

#include "fx/Core.Lerp/LerpAnimation.h"
#include "fx/Core.Lerp/LerpAnimatorAlphaComponent.h"

namespace Core::Lerping {

void LerpInstaller::RegisterTypes(TypeRegistry& types) {
    types.Add<LerpAnimationConfig, LerpAnimatorAlphaComponent>();
}

} // namespace Core::Lerping
