/*
 * Adds the particle system and its renderer to the type registry it is given.
 */
#include "engine/particles/ParticleInstaller.h"

#include "engine/fields/TypeRegistry.h"
#include "engine/particles/ParticleRenderer.h"

namespace Engine {

void ParticleInstaller::RegisterTypes(TypeRegistry& types) {
    types.Add<ParticleSystem, ParticleRenderer>();
}

} // namespace Engine
