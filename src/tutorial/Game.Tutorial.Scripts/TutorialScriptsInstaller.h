/*
 * Declares an installer that overrides only type registration and declares no bindings of its own.
 */
#pragma once

#include "engine/injection/Installer.h"
#include "foundation/Core.Common/Common.h"

namespace Game::Tutorial {

class TutorialScriptsInstaller final : public Installer {
public:
    void RegisterTypes(TypeRegistry& types) override;
};

} // namespace Game::Tutorial
