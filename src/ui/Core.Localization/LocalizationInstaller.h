/*
 * Declares an installer with two steps, one handed the type registry and one the container.
 */
#pragma once

#include "foundation/Core.Common/Common.h"

namespace Core::Localization {

class LocalizationInstaller final : public Installer {
    ENGINE_TYPE(LocalizationInstaller, Installer)

    void RegisterTypes(TypeRegistry& types) override;
    void Install(Container& container) override;
};

} // namespace Core::Localization
