/*
 * Declares the installer that registers the AppsFlyer settings type and makes the container
 * bindings.
 */
#pragma once

#include "foundation/Core.Common/Common.h"

namespace Core::AppsFlyer {

class AppsFlyerInstaller final : public Installer {
public:
    void RegisterTypes(TypeRegistry& types) override;
    void Install(Container& container) override;
};

} // namespace Core::AppsFlyer
