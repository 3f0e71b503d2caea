/*
 * Declares the installer that registers the purchasing types and binds the purchasing services in
 * the container.
 */
#pragma once

#include "engine/injection/Installer.h"
#include "foundation/Core.Common/Common.h"

namespace Core::Purchasing {

class PurchasingInstaller final : public Installer {
public:
    void RegisterTypes(TypeRegistry& types) override;
    void Install(Container& container) override;
};

} // namespace Core::Purchasing
