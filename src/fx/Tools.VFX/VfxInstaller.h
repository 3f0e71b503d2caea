/*
 * Declares the installer through which this module's types reach the type registry.
 */
#pragma once

#include "engine/injection/Installer.h"

namespace Tools::VFX {

class VfxInstaller final : public Engine::Installer {
    ENGINE_TYPE(VfxInstaller, Engine::Installer)

    void RegisterTypes(Engine::TypeRegistry& types) override;
};

} // namespace Tools::VFX
