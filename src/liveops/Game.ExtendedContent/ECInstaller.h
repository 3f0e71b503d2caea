#pragma once

#include "foundation/Core.Common/Common.h"

namespace Game::ExtendedContent {

/// Binds the settings alone: the kind is off until `ECTracker`, `ECLoader` and an eager `ECManager` are bound too.
class ECInstaller final : public Installer {
public:
    void RegisterTypes(TypeRegistry& types) override;
    void Install(Container& container) override;
};

} // namespace Game::ExtendedContent
