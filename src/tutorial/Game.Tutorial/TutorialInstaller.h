#pragma once

#include "engine/injection/Installer.h"
#include "foundation/Core.Common/Common.h"

namespace Game::Tutorial {

/// Gives every scene a tutorial manager. A scene that has tutorials lists a `TutorialSettingsInstaller`.
class TutorialInstaller final : public Installer {
public:
    void RegisterTypes(TypeRegistry& types) override;
    void Install(Container& container) override;
};

} // namespace Game::Tutorial
