/*
 * Declares the installer that registers the types and bindings of the fly code.
 */
#pragma once

#include "foundation/Core.Common/Common.h"

namespace Core::Fly {

class FlyInstaller final : public Installer {
public:
    void RegisterTypes(TypeRegistry& types) override;
    void Install(Container& container) override;
};

} // namespace Core::Fly
