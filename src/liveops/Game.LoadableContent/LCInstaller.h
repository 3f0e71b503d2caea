/*
 * Installs the loadable kind in full, with its manager, unlike `ECInstaller`.
 */
#pragma once

#include "foundation/Core.Common/Common.h"

namespace Game::LoadableContent {

class LCInstaller final : public Installer {
public:
    void RegisterTypes(TypeRegistry& types) override;
    void Install(Container& container) override;
};

} // namespace Game::LoadableContent
