/*
 * Declares the installer that registers the text types with the registry.
 */
#pragma once

#include "engine/injection/Installer.h"

namespace Engine {

class TextInstaller final : public Installer {
    ENGINE_TYPE(TextInstaller, Installer)

    void RegisterTypes(TypeRegistry& types) override;
};

} // namespace Engine
