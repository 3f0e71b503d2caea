/*
 * Declares the installer that adds the override of texts by live operations to a container.
 */
#pragma once

#include "foundation/Core.Common/Common.h"

namespace Core::Localization {

class LocalizationBalancyInstaller final : public Installer {
    ENGINE_TYPE(LocalizationBalancyInstaller, Installer)

    void RegisterTypes(TypeRegistry& types) override;
    void Install(Container& container) override;
};

} // namespace Core::Localization
