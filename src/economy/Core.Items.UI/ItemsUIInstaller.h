#pragma once

#include "foundation/Core.Common/Common.h"

namespace Core::Items {

class ItemsUIInstaller final : public Installer {
    ENGINE_TYPE(ItemsUIInstaller, Installer)

    void RegisterTypes(TypeRegistry& types) override;
};

/// For the context of each scene in which gains fly.
class ItemsFlyInstaller final : public Installer {
    ENGINE_TYPE(ItemsFlyInstaller, Installer)

    void Install(Container& container) override;
};

} // namespace Core::Items
