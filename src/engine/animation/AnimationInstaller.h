/*
 * Declares the installer that registers the animation types and the rectangle properties.
 */
#pragma once

#include "engine/injection/Installer.h"

namespace Engine {

class AnimationInstaller final : public Installer {
public:
    void RegisterTypes(TypeRegistry& types) override;
};

} // namespace Engine
