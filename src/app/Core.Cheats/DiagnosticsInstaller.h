/*
 * Binds the provider of the "Debug" page, which puts it on the panel.
 */
#pragma once

#include "app/Core.Cheats/DiagnosticsManager.h"

namespace Core {

class DiagnosticsInstaller final : public Installer {
public:
    void Install(Container& container) override { container.Bind<DiagnosticsManager>(); }
};

} // namespace Core
