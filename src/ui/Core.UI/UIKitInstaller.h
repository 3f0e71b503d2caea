#pragma once

#include "foundation/Core.Common/Common.h"

namespace Core::UI {

/// Lets templates name the widgets that screens are built from. `UIInstaller` includes it.
class UIKitInstaller final : public Installer {
    ENGINE_TYPE(UIKitInstaller, Installer)

    void RegisterTypes(TypeRegistry& types) override;
};

} // namespace Core::UI
