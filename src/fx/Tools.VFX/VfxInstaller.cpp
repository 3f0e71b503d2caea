/*
 * Adds the effect components and their sprite data to the type registry in one call, so a new type
 * of this module belongs in the list.
 */
#include "fx/Tools.VFX/VfxInstaller.h"

#include "engine/fields/TypeRegistry.h"
#include "fx/Tools.VFX/Antialiasing.h"
#include "fx/Tools.VFX/CustomSpriteRenderer.h"
#include "fx/Tools.VFX/SpriteImageRenderer.h"

namespace Tools::VFX {

void VfxInstaller::RegisterTypes(Engine::TypeRegistry& types) {
    types.Add<Runtime::PostFX::Antialiasing, Runtime::CustomSprites::CustomSpriteInfo,
              Runtime::CustomSprites::CustomSpriteRenderer, Runtime::Common::SpriteImageRenderer>();
}

} // namespace Tools::VFX
