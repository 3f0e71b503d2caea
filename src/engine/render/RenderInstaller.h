/*
 * Declares the installer that brings the rendering types, their loaders and the sorting layers in.
 */
#pragma once

#include "engine/injection/Installer.h"

namespace Engine {

class RenderInstaller final : public Installer {
    ENGINE_TYPE(RenderInstaller, Installer)

    void RegisterTypes(TypeRegistry& types) override;
    void Install(Container& container) override;
};

} // namespace Engine
