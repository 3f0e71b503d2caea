/*
 * Declares the installer that registers the settings type and binds the services of the live data
 * client.
 */
#pragma once

#include "engine/injection/Installer.h"
#include "foundation/Core.Common/Common.h"

namespace Core::BalancyClient {

class BalancyInstaller final : public Installer {
public:
    void RegisterTypes(TypeRegistry& types) override;
    void Install(Container& container) override;
};

} // namespace Core::BalancyClient
