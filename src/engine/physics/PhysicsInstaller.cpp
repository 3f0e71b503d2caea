/*
 * Registers the physics components by type; `Physics` itself is no component and is not among
 * them.
 */
#include "engine/physics/PhysicsInstaller.h"

#include "engine/fields/TypeRegistry.h"
#include "engine/physics/ColliderRaycaster.h"
#include "engine/physics/Physics.h"

namespace Engine {

void PhysicsInstaller::RegisterTypes(TypeRegistry& types) {
    types.Add<Body, BoxCollider, ColliderRaycaster>();
}

} // namespace Engine
