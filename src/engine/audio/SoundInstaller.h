/*
 * Declares the installer that registers the engine's sound types.
 */
#pragma once

#include "engine/injection/Installer.h"

namespace Engine {

class SoundInstaller final : public Installer {
public:
    void RegisterTypes(TypeRegistry& types) override;
};

} // namespace Engine
