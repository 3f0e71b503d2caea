/*
 * Declares the installer for the settings components and the tracker they use.
 */
#pragma once

#include "foundation/Core.Common/Common.h"

namespace Game::Settings {

class SettingsInstaller final : public Installer {
public:
    void RegisterTypes(TypeRegistry& types) override;
    void Install(Container& container) override;
};

} // namespace Game::Settings
