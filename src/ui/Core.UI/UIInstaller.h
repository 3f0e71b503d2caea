/*
 * Declares the installer that registers the UI types and binds the UI managers.
 */
#pragma once

#include "foundation/Core.Common/Common.h"

namespace Core::UI {

class UIInstaller final : public Installer {
    ENGINE_TYPE(UIInstaller, Installer)

    void RegisterTypes(TypeRegistry& types) override;
    void Install(Container& container) override;
};

} // namespace Core::UI
