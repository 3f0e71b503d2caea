#pragma once

#include "foundation/Core.Common/Common.h"

namespace Core {

/// The foundation's components, and its two settings assets.
class CommonInstaller final : public Installer {
public:
    void RegisterTypes(TypeRegistry& types) override;
    void Install(Container& container) override;
};

} // namespace Core
