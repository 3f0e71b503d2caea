/*
 * Declares the installer that registers the advisor component types and binds their controller and
 * service.
 */
#pragma once

#include "engine/injection/Installer.h"
#include "foundation/Core.Common/Common.h"

namespace Game::Advisor {

class AdvisorInstaller final : public Installer {
public:
    void RegisterTypes(TypeRegistry& types) override;
    void Install(Container& container) override;
};

} // namespace Game::Advisor
