/*
 * Declares the installer through which the particle components reach the type registry.
 */
#pragma once

#include "engine/injection/Installer.h"

namespace Engine {

class ParticleInstaller final : public Installer {
    ENGINE_TYPE(ParticleInstaller, Installer)

    void RegisterTypes(TypeRegistry& types) override;
};

} // namespace Engine
