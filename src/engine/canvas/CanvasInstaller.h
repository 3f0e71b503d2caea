/*
 * Declares the installer that registers the canvas component types.
 */
#pragma once

#include "engine/injection/Installer.h"

namespace Engine {

class CanvasInstaller final : public Installer {
    ENGINE_TYPE(CanvasInstaller, Installer)

    void RegisterTypes(TypeRegistry& types) override;
};

} // namespace Engine
